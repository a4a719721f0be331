#include "persistence/DB.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/service.h"
#include "persistence/ID.h"
#include "persistence/key_file.h"
#include "persistence/records.h"
#include "persistence/writing.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/tables.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <mutex>

namespace liunian::DB {
namespace {

struct Undo {
    bool isArmed = false;
};

Row<M_CunDangs> findSlot(bool isNormalMode, int slotid)
{
    LoadCunDang();
    return M_CunDangs::FindEntity(
        [&](const M_CunDangs& row) { return row.f_isnormalmode == isNormalMode && row.f_slotid == slotid; });
}

QString noSlot(bool isNormalMode, int slotid)
{
    return QString("There is no save slot %1 in the %2 mode").arg(slotid).arg(isNormalMode ? "normal" : "hero");
}

// The slot to save into, or none, of which the player is told.
Row<M_CunDangs> slotToSave(bool isNormalMode, int slotid)
{
    reportFailedWrites();
    const auto slot = findSlot(isNormalMode, slotid);
    if (!slot)
        reportProblem("保存失败：没有这个存档位", noSlot(isNormalMode, slotid));
    return slot;
}

void showHero(M_CunDangs& slot, const M_ZhuJue& hero)
{
    slot.f_playername = hero.f_xing + hero.f_ming;
    slot.f_menpai = hero.f_menpai;
    slot.f_old = hero.f_old;
    slot.f_qianfa = hero.f_qianfa;
    slot.f_houfa = hero.f_houfa;
    slot.f_maozi = hero.f_maozi;
    slot.f_lianshi = hero.f_lianshi;
    slot.f_meimao = hero.f_meimao;
    slot.f_yifu = hero.f_yifu;
    slot.f_houbei = hero.f_houbei;
    slot.f_huzi = hero.f_huzi;
    slot.f_gongli = hero.f_gongli;
    slot.f_sex = hero.f_sex;
}

M_ZhuJue nobody()
{
    M_ZhuJue blank{};
    blank.f_menpai = MenPai::江湖;
    blank.f_old = 10;
    return blank;
}

// Brings the global keys into line with the game in the tables.
void stageCatalogue(M_CunDangs& slot)
{
    const auto game = M_Option::GetEntity(0);
    showHero(slot, game->f_gamestarted ? *M_ZhuJue::GetEntity(0) : nobody());
    slot.f_isplaying = game->f_gamestarted;
    slot.f_zhujue = game->f_zhujue;
    slot.f_difficult = game->f_diffcult;

    stageKey(DBKey::GameMail, records::allMails());
    stageKey(DBKey::CunDangs, records::allSlots());
    stageKey(DBKey::NewestCunDang, game->f_gamestarted ? QString(slot.f_name) : QString());
}

// The rows last written to a file, and how the file stood once they were. Many saves follow one that changed nothing
// since: the rows are then the very pieces of the last, which those kept here hold in memory, so that no other piece
// can take their place.
struct Written {
    QByteArrayList rows;
    FileStamp file;
};

std::mutex writtenMutex;
QHash<QString, Written>& lastWritten()
{
    // Never freed: the last files may be written while the program's statics are being torn down.
    static auto* const written = new QHash<QString, Written>;
    return *written;
}

// A piece that was not written again is the same block of bytes; the small pieces that are made afresh every time, such
// as the heads of the tables, are compared by what they hold.
bool isSamePieces(const QByteArrayList& rows, const QByteArrayList& before)
{
    constexpr qsizetype smallPiece = 1 << 10;
    return std::ranges::equal(rows, before, [](const QByteArray& piece, const QByteArray& old) {
        return piece.size() == old.size() &&
               (piece.constData() == old.constData() || (piece.size() < smallPiece && piece == old));
    });
}

// The file is as these rows were last written to it, and nobody has touched it since.
bool isOnDisk(const QString& path, const QByteArrayList& rows)
{
    const std::lock_guard lock(writtenMutex);
    const auto written = lastWritten().constFind(path);
    if (written == lastWritten().constEnd() || !isSamePieces(rows, written->rows))
        return false;
    return stampOf(path) == written->file;
}

// The rows are taken now; sealing and writing them is left to the writing thread, which leaves a file that already
// holds them as it is.
void addSnapshotWrite(FileQueue::Batch& batch, const QString& path)
{
    batch.files << path;
    batch.steps.emplace_back([path, rows = tableStore().rows()] {
        if (isOnDisk(path, rows))
            return Status::ok();
        {
            // Whatever happens to the file now, it is not known to hold these rows or the last.
            const std::lock_guard lock(writtenMutex);
            lastWritten().remove(path);
        }
        const Status status = replaceFile(path, TableStore::sealRows(rows));
        if (const std::optional<FileStamp> file = stampOf(path); status && file) {
            const std::lock_guard lock(writtenMutex);
            // A life's file and the undo's are what is written again and again; the files of lives before need not
            // keep their rows in memory.
            constexpr qsizetype filesKept = 4;
            if (lastWritten().size() >= filesKept)
                lastWritten().clear();
            lastWritten().insert(path, {rows, *file});
        }
        return status;
    });
}

// A file name of our own making: anything else in a key file, which may come from anywhere, could lead outside the
// data folder.
bool isOwnFileName(const QString& name)
{
    constexpr qsizetype longest = 64;
    return !name.isEmpty() && name.size() <= longest && std::ranges::all_of(name, [](QChar character) {
        return (character >= u'0' && character <= u'9') || (character >= u'A' && character <= u'Z') ||
               (character >= u'a' && character <= u'z') || character == u'_' || character == u'-';
    });
}

// The tables are touched only when the whole file is good.
bool readSnapshot(const QString& path)
{
    finishSaving();
    QByteArray bytes;
    if (const Status status = readFile(path, bytes); !status) {
        reportProblem(QFile::exists(path) ? "存档无法读取" : "存档文件已丢失", status.message());
        return false;
    }
    if (const Status status = tableStore().restore(bytes, TableStore::Holding::SavedGame); !status) {
        reportProblem(status.cause() == Status::Cause::NewerVersion ? "存档来自更新版本的游戏，请先更新游戏"
                                                                    : "存档已损坏，无法读取",
                      path + ": " + status.message());
        return false;
    }
    LoadCunDang();
    LoadMail();
    return true;
}

bool loadSlot(bool isNormalMode, int slotid)
{
    const auto listed = findSlot(isNormalMode, slotid);
    if (!listed) {
        reportProblem("存档无法读取", noSlot(isNormalMode, slotid));
        return false;
    }
    const QString path = getSavePath(listed);
    const QByteArrayList before = tableStore().rows(TableStore::Scope::AllTables);
    if (!readSnapshot(path))
        return false;
    disarmBackUp();

    // A file put in the slot's place may hold a life of another slot, which goes on in this one; but an ended game,
    // or a life of the other mode, is no life of this slot, and must neither end it nor be played in it.
    const auto game = M_Option::GetEntity(0);
    if (!game->f_gamestarted || (game->f_zhujue == GameZhuJue::普通) != isNormalMode) {
        const bool hasEnded = !game->f_gamestarted;
        if (const Status restored = tableStore().restore(TableStore::sealRows(before)); !restored)
            logError("The tables could not be put back after a slot's file was refused: " + restored.message());
        LoadCunDang();
        LoadMail();
        reportProblem("存档已损坏，无法读取",
                      path + (hasEnded ? ": its game has ended" : ": a life of the other mode"));
        return false;
    }
    game->f_slotid = slotid;
    return true;
}

// Unless it is known to have been taken for a hero of another name.
bool mayUndoHold(const QString& hero)
{
    const QString taken = LoadKeyToString(DBKey::BackUpInfo);
    return taken.isEmpty() || taken.left(taken.lastIndexOf('_')) == hero;
}

QString heroMark()
{
    const auto hero = M_ZhuJue::GetEntity(0);
    return hero->f_xing + hero->f_ming + '_' + QString::number(hero->f_old);
}

} // namespace

bool Save()
{
    const auto game = M_Option::GetEntity(0);
    return Save(game->f_zhujue == GameZhuJue::普通, game->f_slotid);
}

bool Save(bool isNormalMode, int slotid)
{
    const auto slot = slotToSave(isNormalMode, slotid);
    if (!slot)
        return false;
    // The file goes first, so that the catalogue never lists a life that is not on the disk.
    FileQueue::Batch batch;
    const QString path = getSavePath(slot);
    addSnapshotWrite(batch, path);
    stageCatalogue(*slot);
    if (!addKeyWrite(batch))
        return false;
    // Nor does the catalogue in memory, once the disk has refused the first file of a life.
    batch.onFailure = [isNormalMode, slotid, path] {
        if (QFile::exists(path))
            return;
        findSlot(isNormalMode, slotid)->f_isplaying = false;
        stageKey(DBKey::CunDangs, records::allSlots());
    };
    write(std::move(batch));
    return true;
}

bool SaveEnd(bool isNormalMode, int slotid)
{
    const auto slot = slotToSave(isNormalMode, slotid);
    if (!slot)
        return false;
    const bool mayUndoHoldThisLife = mayUndoHold(slot->f_playername);
    // The catalogue goes first, with whatever the end of the life has paid: once it is on the disk the life is over,
    // whether or not its file was emptied.
    FileQueue::Batch batch;
    stageCatalogue(*slot);
    if (!addKeyWrite(batch))
        return false;
    addSnapshotWrite(batch, getSavePath(slot));
    // Nor may the life come back from the undo's file when the catalogue is lost.
    if (const QString undo = LoadKeyToString(DBKey::BackUpPath); mayUndoHoldThisLife && isOwnFileName(undo)) {
        batch.files << dataPath(undo);
        batch.steps.emplace_back([path = dataPath(undo)] { return removeFile(path); });
    }
    write(std::move(batch));
    return true;
}

KeysHeld::KeysHeld()
{
    holdKeys(true);
}

KeysHeld::~KeysHeld()
{
    holdKeys(false);
}

bool Load(int slotid)
{
    return loadSlot(true, slotid);
}

bool LoadVDM(int slotid)
{
    return loadSlot(false, slotid);
}

void Clear()
{
    tableStore().resetToDesign();
    disarmBackUp();
    LoadMail();
}

bool BackUp()
{
    reportFailedWrites();
    FileQueue::Batch batch;
    addSnapshotWrite(batch, BackUpPath());
    stageKey(DBKey::BackUpInfo, heroMark());
    const bool isQueued = addKeyWrite(batch);
    if (isQueued) {
        batch.onFailure = [] { disarmBackUp(); };
        write(std::move(batch));
    }
    service<Undo>().isArmed = isQueued;
    return isQueued;
}

bool canUndo()
{
    return service<Undo>().isArmed && LoadKeyToString(DBKey::BackUpInfo) == heroMark();
}

void disarmBackUp()
{
    service<Undo>().isArmed = false;
}

bool LoadBackUp()
{
    const QString path = BackUpPath();
    finishSaving(); // A backup that did not reach the disk disarms itself.
    if (!service<Undo>().isArmed || !QFile::exists(path))
        return false;
    stageKey(DBKey::GameMail, records::allMails()); // Mail that came since the last save is not undone either.
    return readSnapshot(path);
}

int rebuildCatalogue()
{
    finishSaving();
    struct Found {
        QString file;
        QDateTime written;
    };
    // Of two files of one slot, such as the slot's own and the undo's, the later written is the life as it stands.
    QMap<std::pair<bool, int>, Found> newest;
    QFileInfoList files = QDir(QFileInfo(dataPath("x")).absolutePath()).entryInfoList(QDir::Files);
    files.removeIf([](const QFileInfo& file) { return !isOwnFileName(file.fileName()); });
    if (files.isEmpty())
        return 0; // Nothing to find, and the tables are left alone.
    const QByteArrayList before = tableStore().rows(TableStore::Scope::AllTables);
    QHash<QString, bool> readable; // Each file that reads as a save, and whether a life was running in it.
    for (const QFileInfo& file : files) {
        QByteArray bytes;
        if (!readFile(file.filePath(), bytes) || !tableStore().restore(bytes, TableStore::Holding::SavedGame))
            continue;
        const auto game = M_Option::GetEntity(0);
        if (!game)
            continue;
        readable[file.fileName()] = game->f_gamestarted;
        if (!game->f_gamestarted)
            continue;
        const std::pair key{game->f_zhujue == GameZhuJue::普通, game->f_slotid};
        if (!newest.contains(key) || newest[key].written < file.lastModified())
            newest[key] = {file.fileName(), file.lastModified()};
    }

    int lives = 0;
    for (auto found = newest.begin(); found != newest.end(); ++found) {
        QByteArray bytes;
        if (!readFile(dataPath(found->file), bytes) || !tableStore().restore(bytes, TableStore::Holding::SavedGame))
            continue;
        LoadCunDang();
        const auto slot = M_CunDangs::FindEntity([&](const M_CunDangs& row) {
            return row.f_isnormalmode == found.key().first && row.f_slotid == found.key().second;
        });
        if (!slot)
            continue;
        if (const auto own = readable.constFind(slot->f_savepath); own != readable.constEnd()) {
            // The slot's own file stands: the life listed in it, or the end of the life that was.
            if (slot->f_isplaying || !*own)
                continue;
        } else if (const auto hero = M_ZhuJue::GetEntity(0);
                   slot->f_isplaying && slot->f_playername != hero->f_xing + hero->f_ming) {
            // The listed life's own file is lost or damaged; a file of an earlier life of the slot is not it.
            continue;
        }
        // The undo's file is the slot's own from now on; the next backup is written to another.
        if (found->file == LoadKeyToString(DBKey::BackUpPath))
            stageKey(DBKey::BackUpPath, QString());
        slot->f_savepath = found->file;
        const auto game = M_Option::GetEntity(0);
        showHero(*slot, *M_ZhuJue::GetEntity(0));
        slot->f_isplaying = true;
        slot->f_zhujue = game->f_zhujue;
        slot->f_difficult = game->f_diffcult;
        stageKey(DBKey::CunDangs, records::allSlots());
        ++lives;
    }
    if (const Status restored = tableStore().restore(TableStore::sealRows(before)); !restored)
        logError("The tables could not be put back after the slots were listed again: " + restored.message());
    LoadCunDang();
    commitKeys();
    return lives;
}

QString BackUpPath()
{
    if (!isOwnFileName(LoadKeyToString(DBKey::BackUpPath)))
        SaveKey(DBKey::BackUpPath, ID::create());
    return dataPath(LoadKeyToString(DBKey::BackUpPath));
}

QString getSavePath(const Row<M_CunDangs>& slot)
{
    if (!isOwnFileName(slot->f_savepath))
        slot->f_savepath = ID::create();
    return dataPath(slot->f_savepath);
}

} // namespace liunian::DB
