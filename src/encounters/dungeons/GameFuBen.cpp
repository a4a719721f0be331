/*
 * Runs a dungeon from its plan to its clearing away. A run is created first, then its rooms are
 * built, and opening it enters room 0. Choices and fight results are passed to the object of the
 * current room, and moving on raises the room number until no room has it, which reports the
 * finish and ends the run. The run's row holds the position and the state, while the room object
 * is a cache that can be rebuilt from the rows.
 */
#include "encounters/dungeons/GameFuBen.h"

#include "battle/battle_return.h"
#include "dialogue/GameQuest.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/dungeons/RoomClass.h"
#include "encounters/encounter_screens.h"
#include "engine/random.h"
#include "engine/service.h"
#include "frame/notice.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "persistence/ID.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/room_scripts.h"

namespace liunian {
namespace {

// The object of the room being played. It is not saved: it is made again from the room's row when it is missing.
struct CurrentRoom {
    std::shared_ptr<RoomClass> room;
    // The key of the room row that the object was made for, which shows when the cached object
    // belongs to another room.
    QString detail;
};

Row<M_FuBenDetail> roomAt(int index)
{
    return M_FuBenDetail::FindEntity([&](const M_FuBenDetail& room) { return room.f_index == index; });
}

// The object of the current room, made again if it was lost or belongs to another room.
RoomClass* currentRoom()
{
    const Row<M_FuBen> run = GameFuBen::current();
    if (!run)
        return nullptr;
    const Row<M_FuBenDetail> room = roomAt(run->f_room);
    if (!room)
        return nullptr;
    CurrentRoom& current = service<CurrentRoom>();
    if (!current.room || current.detail != room->f_name) {
        current.room = GameFuBen::getRoom(room->f_type);
        current.detail = room->f_name;
        // A rebuilt object is loaded and not started, because starting it would write the room's
        // first entry a second time.
        if (current.room)
            current.room->Load(room);
    }
    return current.room.get();
}

template <class T>
void deleteAll()
{
    Rows<T> rows = T::FindEntities();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        row->Delete();
}

// Whoever and whatever the run made and did not hand over: foes left after a quit fight, the depot's leader, and
// prizes that were never picked.
void clearWhatTheRunMade()
{
    // Foes can be found only through their room rows, so this has to run before those rows are
    // deleted.
    for (const Row<M_FuBenDetail>& room : M_FuBenDetail::FindEntities()) {
        for (const Row<M_Npc>& foe : RoomClass::foesOf(*room))
            Delete(foe, true);
    }
    Delete(M_Npc::GetEntity(depotLeaderKey), true);
    Rows<M_XingNang> prizes =
        M_XingNang::FindEntities([](const M_XingNang& item) { return item.f_juesename == dungeonOwner; });
    for (auto prize = prizes.rbegin(); prize != prizes.rend(); ++prize)
        prize->Delete();
}

// Enters a room: its object becomes the current one and writes the room's first entry.
void enter(const Row<M_FuBenDetail>& room)
{
    // The new object is stored before the room starts, so anything that asks for the current room
    // during the start finds this one.
    service<CurrentRoom>() = {GameFuBen::getRoom(room->f_type), room->f_name};
    if (RoomClass* object = service<CurrentRoom>().room.get()) {
        roomKinds().meet(room->f_type);
        object->RoomStart(room);
    }
}

void build(RoomType type, RoomParam& roomParam)
{
    // Overwrites the planned type with the one drawn, so the parameters agree with the kind that
    // is built.
    roomParam.roomType = type;
    if (const std::shared_ptr<RoomClass> room = GameFuBen::getRoom(type))
        room->Init(roomParam);
}

} // namespace

Row<M_FuBen> GameFuBen::current()
{
    // At most one run exists, since a second is refused at creation, so the first entity is the
    // run.
    return M_FuBen::GetEntity(0);
}

bool GameFuBen::isRunning()
{
    return M_FuBen::CountEntities() > 0;
}

Row<M_FuBen> GameFuBen::createRun(const FuBenPlan& plan)
{
    // A run in progress is left untouched and the caller gets null.
    if (isRunning())
        return nullptr;
    service<CurrentRoom>() = {};
    const Row<M_FuBen> run = M_FuBen::NewEntity();
    run->f_name = ID::create();
    run->f_showname = plan.showname;
    run->f_qixian = plan.qixian;
    run->f_yuan = plan.yuan;
    run->f_yuanid = plan.yuanid;
    // The state starts at 100, and each fight takes some of it away.
    run->f_zhuangtai = 100;
    run->f_room = 0;
    run->f_finishcommand = plan.finishcommand;
    run->f_img = plan.img;
    run->f_canexit = true;
    run->f_pos = plan.pos;
    return run;
}

void GameFuBen::CreateRoom(RoomType roomType, RoomParam& roomParam)
{
    build(roomType, roomParam);
}

void GameFuBen::RandomBattleRoom(RoomParam& roomParam)
{
    build(RoomType::战斗房, roomParam);
}

void GameFuBen::RandomJiGuanRoom(RoomParam& roomParam)
{
    // Rolls of 50 to 99 give a trap, so the two kinds are equally likely.
    build(randomInt(0, 100) > 49 ? RoomType::陷阱房 : RoomType::机关房, roomParam);
}

void GameFuBen::RandomNormalRoom(RoomParam& roomParam)
{
    // Half of these rooms are fights, and the other half is split again, which leaves a quarter
    // each for 陷阱房 and 机关房.
    if (randomInt(0, 100) > 49)
        RandomJiGuanRoom(roomParam);
    else
        RandomBattleRoom(roomParam);
}

void GameFuBen::buildRooms(const QString& showname, const QString& guards, const std::vector<PlannedRoom>& rooms)
{
    // Agility is read once with its bonus, so the guarded rooms of a run are all built against the
    // same value.
    const int agility = hero()->f_shenfa + hero()->f_shenfa_plus;
    for (size_t index = 0; index < rooms.size(); ++index) {
        const PlannedRoom& planned = rooms[index];
        RoomParam param;
        param.roomType = planned.type;
        param.setFubenName(showname);
        // Rooms are numbered from 0 without gaps, and both the start and the step to the next room
        // depend on that.
        param.setIndex(int(index));
        // A power of 0 or less leaves the entry out altogether, so the room kind is given no power
        // at all.
        if (planned.gongli > 0)
            param.intParams["gongli"] = planned.gongli;
        if (planned.withGuards) {
            param.intParams["shenfa"] = agility;
            param.strParams["duishou"] = guards;
        }
        if (planned.noDodge)
            param.intParams["canskip"] = -1;
        // Only a fixed room keeps its planned type; the other draws replace it.
        switch (planned.draw) {
        case PlannedRoom::Fixed: CreateRoom(planned.type, param); break;
        case PlannedRoom::Normal: RandomNormalRoom(param); break;
        case PlannedRoom::Battle: RandomBattleRoom(param); break;
        case PlannedRoom::JiGuan: RandomJiGuanRoom(param); break;
        }
    }
}

void GameFuBen::openRun()
{
    // The first room is entered before the page is shown and the game saved, so both include its
    // first entry.
    FuBenStart();
    ask<posts::ShowDungeonPage>();
    DB::Save();
}

void GameFuBen::showPage()
{
    if (isRunning())
        ask<posts::ShowDungeonPage>();
}

std::shared_ptr<RoomClass> GameFuBen::getRoom(RoomType roomType)
{
    return roomKinds().make(roomType);
}

void GameFuBen::FuBenStart()
{
    const Row<M_FuBen> run = current();
    if (!run)
        return;
    const Row<M_FuBenDetail> room = roomAt(run->f_room);
    if (!room)
        return;
    enter(room);
}

void GameFuBen::LoadFuBen()
{
    // The cached object is dropped even if its key would match, so the room is rebuilt from the
    // rows now loaded.
    service<CurrentRoom>() = {};
    currentRoom();
}

void GameFuBen::NextStep(const Row<M_FuBenRecord>& record)
{
    if (RoomClass* room = currentRoom(); room && record)
        room->RoomNext(record, record->f_nextcondition);
}

void GameFuBen::PlayBack(const EventMsg& msg)
{
    const Row<M_FuBenDataBase> node = M_FuBenDataBase::GetEntity(msg.message);
    RoomClass* room = currentRoom();
    // The message carries the key of the node that started the fight, and the result goes on as 1
    // for a win and -1 for a loss.
    if (node && room)
        room->RoomNext(node, msg.boolParam ? 1 : -1, true);
}

void GameFuBen::NextRoom()
{
    const Row<M_FuBen> run = current();
    if (!run)
        return;
    // With three rooms the number goes from 2 to 3 here, no room has it, and the run is finished.
    ++run->f_room;
    if (const Row<M_FuBenDetail> room = roomAt(run->f_room)) {
        enter(room);
        DB::Save();
        HeroChanged();
        return;
    }
    // The finish is reported while the run's rows still exist, as they are deleted right after. A
    // run that did not come from a quest reports to the affairs.
    if (!run->f_finishcommand.isEmpty()) {
        const QuestMsg msg(run->f_finishcommand);
        if (run->f_yuan == FuBenYuan::Quest)
            GameQuest::ReceiveMsg(msg);
        else
            GameAffair::ReceiveMsg(msg);
    }
    FuBenEnd(true);
}

void GameFuBen::FuBenEnd(bool isBack)
{
    // What the run made goes first, then the records, the rooms and the run itself. The cached
    // object is dropped last, as its room is gone.
    clearWhatTheRunMade();
    deleteAll<M_FuBenRecord>();
    deleteAll<M_FuBenDetail>();
    deleteAll<M_FuBen>();
    service<CurrentRoom>() = {};
    // Going back leaves the page and saves; otherwise the page is closed and nothing is saved
    // here.
    if (isBack) {
        ask<posts::LeaveDungeonPage>();
        DB::Save();
    } else {
        ask<posts::CloseDungeonPage>();
    }
    HeroChanged();
}

std::optional<OfferedFight> GameFuBen::fightAfter(const M_FuBenRecord& choice)
{
    const Row<M_FuBenDetail> room = M_FuBenDetail::GetEntity(choice.f_detailid);
    const Row<M_FuBenDataBase> node = M_FuBenDataBase::GetEntity(choice.f_databaseid);
    const std::shared_ptr<RoomClass> kind = room ? getRoom(room->f_type) : nullptr;
    if (!kind || !node)
        return std::nullopt;
    // Looks ahead with an object fetched for this question and does not replace the current room.
    kind->Load(room);
    return kind->fightAfter(*node);
}

void GameFuBen::woundAfterFight(bool isWin)
{
    const Row<M_FuBen> run = current();
    if (!run)
        return;
    // A win costs 3 or 4 and a defeat 10 to 14, since the upper bounds are left out. The state
    // stops at 1: 8 less 12 leaves 1.
    const int loss = isWin ? randomInt(3, 5) : randomInt(10, 15);
    run->f_zhuangtai = std::max(1, run->f_zhuangtai - loss);
}

Rows<M_FuBenRecord> logEntries()
{
    // Texts and choices share one table and one numbering, so each list filters by type and sorts
    // by index.
    return M_FuBenRecord::FindEntities(
        [](const M_FuBenRecord& record) { return record.f_type == FuBenRecordType::文本; },
        [](const M_FuBenRecord& a, const M_FuBenRecord& b) { return a.f_index < b.f_index; });
}

Rows<M_FuBenRecord> choiceEntries()
{
    return M_FuBenRecord::FindEntities(
        [](const M_FuBenRecord& record) { return record.f_type == FuBenRecordType::选项; },
        [](const M_FuBenRecord& a, const M_FuBenRecord& b) { return a.f_index < b.f_index; });
}

} // namespace liunian

namespace liunian {
namespace {

// A dungeon's fight comes back to the node that started it, after the state has paid for it.
const bool isHookedToBattles = [] {
    GameBattle::dungeonReturn() = [](const QString& returnMsg, bool isWin) {
        // The wound comes first, so the node that is played back already sees the lowered state.
        GameFuBen::woundAfterFight(isWin);
        GameFuBen::PlayBack(EventMsg(returnMsg, isWin));
    };
    return true;
}();

} // namespace
} // namespace liunian
