#include "persistence/key_file.h"

#include "engine/KeyStore.h"
#include "engine/files.h"
#include "engine/service.h"
#include "persistence/global_keys.h"
#include "persistence/save_problems.h"

namespace liunian::DB {
namespace {

struct KeyFile {
    KeyStore store;
    bool isOpen = false;
};

KeyStore& keys()
{
    auto& file = service<KeyFile>();
    // Marked open first, because whoever hears of a problem may read a key in turn.
    if (!std::exchange(file.isOpen, true)) {
        if (const Status status = file.store.open(keyFilePath()); !status) {
            reportProblem(file.store.isEmpty() ? "存档目录与设置已损坏，原文件已另行保留"
                                               : "存档目录与设置已损坏，现已从副本恢复",
                          status.message());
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

bool commitKeys()
{
    return confirmWritten(keys().flush());
}

} // namespace liunian::DB
