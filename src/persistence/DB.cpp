#include "persistence/DB.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/service.h"
#include "persistence/ID.h"
#include "persistence/key_file.h"
#include "persistence/records.h"

#include <QFile>

namespace liunian::DB {
namespace {

struct Undo {
    bool isArmed = false;
};

Row<M_CunDangs> findSlot(bool isNormalMode, int slotid)
{
    LoadCunDang();
    const auto slot = M_CunDangs::FindEntity(
        [&](const M_CunDangs& row) { return row.f_isnormalmode == isNormalMode && row.f_slotid == slotid; });
    if (!slot)
        logError(QString("There is no save slot %1 in the %2 mode").arg(slotid).arg(isNormalMode ? "normal" : "hero"));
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

// Brings the global keys into line with the game in the tables, which the slot's file already holds.
bool listInCatalogue(M_CunDangs& slot)
{
    const auto game = M_Option::GetEntity(0);
    showHero(slot, game->f_gamestarted ? *M_ZhuJue::GetEntity(0) : nobody());
    slot.f_isplaying = game->f_gamestarted;
    slot.f_zhujue = game->f_zhujue;
    slot.f_difficult = game->f_diffcult;

    stageKey(DBKey::GameMail, records::allMails());
    stageKey(DBKey::CunDangs, records::allSlots());
    stageKey(DBKey::NewestCunDang, game->f_gamestarted ? QString(slot.f_name) : QString());
    return commitKeys();
}

bool writeSnapshot(const QString& path)
{
    return confirmWritten(replaceFile(path, tableStore().snapshot()));
}

// The tables are touched only when the whole file is good.
bool readSnapshot(const QString& path)
{
    QByteArray bytes;
    if (const Status status = readFile(path, bytes); !status) {
        reportProblem(QFile::exists(path) ? "存档无法读取" : "存档文件已丢失", status.message());
        return false;
    }
    if (const Status status = tableStore().restore(bytes); !status) {
        reportProblem("存档已损坏，无法读取", path + ": " + status.message());
        return false;
    }
    LoadCunDang();
    LoadMail();
    return true;
}

bool loadSlot(bool isNormalMode, int slotid)
{
    const auto listed = findSlot(isNormalMode, slotid);
    if (!listed || !readSnapshot(getSavePath(listed)))
        return false;
    disarmBackUp();

    // The game was stopped at the end of a life, after the file had been emptied and before the catalogue was.
    if (const auto slot = findSlot(isNormalMode, slotid); slot->f_isplaying && !M_Option::GetEntity(0)->f_gamestarted) {
        listInCatalogue(*slot);
        reportProblem("这段人生已经结束", getSavePath(slot));
        return false;
    }
    return true;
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
    // The file goes first, so that the catalogue never lists a life that is not on the disk.
    const auto slot = findSlot(isNormalMode, slotid);
    return slot && writeSnapshot(getSavePath(slot)) && listInCatalogue(*slot);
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
    const bool isWritten = writeSnapshot(BackUpPath());
    if (isWritten)
        SaveKey(DBKey::BackUpInfo, heroMark());
    service<Undo>().isArmed = isWritten;
    return isWritten;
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
    if (!QFile::exists(path))
        return false;
    stageKey(DBKey::GameMail, records::allMails()); // Mail that came since the last save is not undone either.
    return readSnapshot(path);
}

QString BackUpPath()
{
    if (!ExistsKey(DBKey::BackUpPath))
        SaveKey(DBKey::BackUpPath, ID::create());
    return dataPath(LoadKeyToString(DBKey::BackUpPath));
}

QString getSavePath(const Row<M_CunDangs>& slot)
{
    if (slot->f_savepath.isEmpty())
        slot->f_savepath = ID::create();
    return dataPath(slot->f_savepath);
}

} // namespace liunian::DB
