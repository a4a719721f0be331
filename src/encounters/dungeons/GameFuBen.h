// A dungeon run: rooms that an affair or a quest builds, each playing the script of its kind, one after the other.
// The run lives in three tables (the run, its rooms, its log), so a saved game resumes it where it stood; the only
// thing held in memory is the object of the current room, which is made again from its row whenever it is missing.
#pragma once

#include "encounters/events/EventMsg.h"
#include "engine/Row.h"
#include "frame/quest_records.h"
#include "tables/schema/names.h"

#include <memory>
#include <optional>
#include <vector>

namespace liunian {

class RoomClass;

// What an opener hands over to build one room.
struct RoomParam {
    RoomType roomType{};
    IntMap intParams;
    StringMap strParams;

    QString fubenName() const { return strParams.value("fubenname"); }
    void setFubenName(const QString& name) { strParams["fubenname"] = name; }
    int index() const { return intParams.value("index"); }
    void setIndex(int index) { intParams["index"] = index; }
};

// What the opener writes into the run's row.
struct FuBenPlan {
    QString showname;
    QString finishcommand;
    FuBenYuan yuan{};
    QString yuanid;
    int qixian = 0;
    QString img;
    int pos = 0;
};

// One room of an opener's plan: of a fixed kind or drawn, at a power (none if 0), with the run's guards and the
// hero's agility or without, and with or without a way to slip past its fight.
struct PlannedRoom {
    enum Draw { Fixed, Normal, Battle, JiGuan };
    Draw draw = Fixed;
    RoomType type{};
    int gongli = 0;
    bool withGuards = true;
    bool noDodge = false;
};

namespace GameFuBen {

// The run, or none.
Row<M_FuBen> current();
bool isRunning();

// Adds the run's row; none, and nothing made, while another run stands.
Row<M_FuBen> createRun(const FuBenPlan& plan);

// Each builds one room of the run being made.
void CreateRoom(RoomType roomType, RoomParam& roomParam);
void RandomBattleRoom(RoomParam& roomParam);
void RandomJiGuanRoom(RoomParam& roomParam);
void RandomNormalRoom(RoomParam& roomParam);

// Builds the planned rooms of the run just made, in order of position.
void buildRooms(const QString& showname, const QString& guards, const std::vector<PlannedRoom>& rooms);
// Enters the first room of the run just built, shows the dungeon page and saves.
void openRun();
// Shows the dungeon page of the run that stands.
void showPage();

// A new object of the room kind, or none for a kind that the game does not have.
std::shared_ptr<RoomClass> getRoom(RoomType roomType);

// Enters room `room` of a freshly built run and writes its first entry.
void FuBenStart();
// Makes the object of the current room again, after a load; writes nothing.
void LoadFuBen();
// The player continues from an entry of the log: a choice, or the button under the newest entry.
void NextStep(const Row<M_FuBenRecord>& record);
// What a fight, a mini-game or a conversation of the run hands back: the node that started it and whether it was won.
void PlayBack(const EventMsg& msg);
// The current room's script has run out.
void NextRoom();
// Deletes the run. Going back leaves the dungeon page and saves; a deadline does neither.
void FuBenEnd(bool isBack);

// The fight that a choice on offer leads straight into, as the page tells it beside the choice; none for any other.
std::optional<OfferedFight> fightAfter(const M_FuBenRecord& choice);

// The battle's share of a fight's return: the state falls by 3 to 4 on a win, 10 to 14 on a loss, never below 1.
void woundAfterFight(bool isWin);

} // namespace GameFuBen

// The text entries of the log, then the choices, each in the order of display.
Rows<M_FuBenRecord> logEntries();
Rows<M_FuBenRecord> choiceEntries();

} // namespace liunian
