#include "persistence/key_file.h"

#include "engine/KeyStore.h"
#include "engine/files.h"
#include "engine/service.h"
#include "persistence/DB.h"
#include "persistence/global_keys.h"
#include "persistence/save_problems.h"
#include "persistence/writing.h"
#include "tables/schema/slots.h"

#include <QFile>

#include <algorithm>

namespace liunian::DB {
namespace {

struct KeyFile {
    KeyStore store;
    bool isOpen = false;
    int holds = 0;
};

KeyStore& keys()
{
    auto& file = service<KeyFile>();
    // Marked open first, because whoever hears of a problem may read a key in turn.
    if (!std::exchange(file.isOpen, true)) {
        QStringList known;
        for (const DBKey key : enumMembers<DBKey>())
            known << ToKeyString(key);
        const bool isLost = !QFile::exists(keyFilePath()) && !QFile::exists(keyFilePath() + ".spare");
        const Status status = file.store.open(keyFilePath(), known);
        // A list that names none of our slots lists no life either.
        const QVariantList catalogue = file.store.value(ToKeyString(DBKey::CunDangs)).toList();
        const bool hasCatalogue = std::ranges::any_of(catalogue, [](const QVariant& record) {
            return record.metaType() == QMetaType::fromType<QVariantList>() &&
                   M_CunDangs::GetEntity(record.toList().value(0).toString());
        });
        if (status && isLost) {
            // Both copies gone: the lives are still in their files, whatever else went with the keys.
            if (const int lives = rebuildCatalogue(); lives > 0)
                reportProblem(QString("存档目录与设置已丢失，已从存档文件找回%1段人生").arg(lives),
                              keyFilePath() + " and its spare copy are missing");
        } else if (status && !hasCatalogue) {
            // A file that reads well, yet lists no slot, would hide every life; one written before the first save
            // lacks the list too, and then there are no lives to find.
            if (const int lives = rebuildCatalogue(); lives > 0)
                reportProblem(QString("存档目录已损坏，已从存档文件找回%1段人生").arg(lives),
                              keyFilePath() + " holds no slot list");
        } else if (!status) {
            if (status.cause() == Status::Cause::NewerVersion) {
                // This game goes on with what it can read of it.
                if (file.store.isSalvaged())
                    rebuildCatalogue();
                reportProblem("存档目录与设置来自更新版本的游戏，能读出的都已找回，请更新游戏", status.message());
            } else if (!file.store.isSalvaged()) {
                reportProblem("存档目录与设置已损坏，现已从副本恢复", status.message());
            } else {
                const int lives = rebuildCatalogue();
                reportProblem("存档目录与设置已损坏，能读出的都已找回",
                              status.message() + QString("; %1 lives found again").arg(lives));
            }
        }
    }
    return file.store;
}

} // namespace

QString keyFilePath()
{
    return dataPath("keys.dat");
}

QVariant storedKey(DBKey key)
{
    return keys().value(ToKeyString(key));
}

void stageKey(DBKey key, const QVariant& value)
{
    keys().set(ToKeyString(key), value);
}

bool addKeyWrite(FileQueue::Batch& batch)
{
    QByteArray block;
    if (!confirmWritten(keys().takeChanges(block)))
        return false;
    if (!block.isEmpty()) {
        batch.files << keyFilePath();
        batch.steps.emplace_back([path = keyFilePath(), block] { return KeyStore::write(path, block); });
    }
    return true;
}

bool commitKeys()
{
    if (service<KeyFile>().holds > 0)
        return true;
    FileQueue::Batch batch;
    if (!addKeyWrite(batch))
        return false;
    if (!batch.steps.empty())
        write(std::move(batch));
    return true;
}

void holdKeys(bool isHeld)
{
    service<KeyFile>().holds += isHeld ? 1 : -1;
}

void keysUnwritten()
{
    keys().markUnwritten();
}

} // namespace liunian::DB
