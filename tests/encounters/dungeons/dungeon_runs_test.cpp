/*
 * Plays dungeon runs through their page, fights and little games, and checks the log, the stored
 * rooms and the affair that opened them. A camp's run starts with openCamp and moves on by step
 * until GameFuBen::isRunning turns false; the loops carry a guard count, so a stuck run fails
 * instead of hanging. Rooms are rows of M_FuBenDetail, the log and its choices are rows of
 * M_FuBenRecord, and GameFuBen::current holds the room number and the state. Tests of a single
 * room build their run by hand through enterRoom. The page is fetched anew through page() because
 * quitting and ending a run take it away.
 */
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/dungeons/GameFuBen.h"
#include "encounters/dungeons/RoomClass.h"
#include "engine/Clock.h"
#include "engine/rich_text.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "screens/encounters/FuBenPage.h"
#include "screens/encounters/LittleGameWindow.h"
#include "shell/GamePage.h"
#include "staging/dungeons.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/room_scripts.h"
#include "tables/schema/sects.h"

#include <algorithm>

namespace liunian {
namespace {

using dungeons::campLeader;
using dungeons::campRow;
using dungeons::page;
using dungeons::winLittleGame;

class DungeonRuns : public GameTest {
protected:
    // Each test starts from this strong life; a test that plays several runs begins it again for
    // each, so that no run inherits the state of the one before.
    DungeonRuns() { beginLife({.age = 35, .rank = DiWei::掌门, .attributes = 400}); }

    static void openCamp(AffairType type)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, which then goes on
        // without a run.
        ASSERT_TRUE(GameAffair::begin(type));
        GameDialogue::TalkTo(campLeader(type));
        talk::choose("率众踏平");
    }

    // Walks a whole run as a player who loses the fights and games of every room that `loses` picks by their count in
    // the room, and takes the room's choices in turn, all but the one that gives the run up. Gives the lines of the
    // run's log.
    static QStringList linesOfARun(AffairType camp, const std::function<bool(int)>& loses)
    {
        beginLife({.age = 35, .rank = DiWei::掌门, .attributes = 400});
        openCamp(camp);
        QStringList lines;
        // Keyed by room number, so `loses` gets 0 for the first fight of each room and again 0 for
        // its first game.
        std::map<int, int> fought, played, chosen;
        for (int guard = 0; guard < 4000 && GameFuBen::isRunning(); ++guard) {
            const FuBenPage* shown = page();
            // Copied whenever the log has grown, since the page is gone once the run ends; what
            // was copied last is what gets returned.
            if (shown && shown->entries().size() > lines.size()) {
                lines.clear();
                for (const QVariant& entry : shown->entries())
                    lines << entry.toMap()["text"].toString();
            }
            const int room = GameFuBen::current()->f_room;
            LittleGameWindow* window = findScreen<LittleGameWindow>();
            // A window of the kind LittleGame04 is left to step(), and is not counted among the
            // games won or lost.
            if (window && window->kind() != "LittleGame04") {
                loses(played[room]++) ? dungeons::loseLittleGame(*window) : winLittleGame(*window);
            } else if (!window && fights::isPending()) {
                loses(fought[room]++) ? fights::lose() : fights::win();
            } else if (!window && shown && !GameDialogue::isShowing() && !shown->choices().isEmpty()) {
                QStringList offered;
                for (const QVariant& choice : shown->choices()) {
                    if (!choice.toMap()["text"].toString().contains("离去"))
                        offered << choice.toMap()["name"].toString();
                }
                // Refilled before each choice, so that a costly one is never refused and the walk
                // cannot stall on it.
                hero()->f_xingdongli = 10;
                // Takes the choices in turn: with three on offer, successive visits to the room
                // pick 0, 1, 2 and then 0 again.
                page()->choose(offered[chosen[room]++ % offered.size()]);
            } else {
                step();
            }
        }
        EXPECT_FALSE(GameFuBen::isRunning());
        return lines;
    }

    // Takes one step of the run: the first choice, the button under the newest entry, a fight, a game or a talk.
    // Takes one step of the run; a camp's leader is always put down.
    static void step()
    {
        // Only the first choice on offer is looked at; elsewhere the answer is an empty string,
        // which names no choice.
        dungeons::step([](const QStringList& offered) {
            return offered.first().contains("为民除害") ? QString("为民除害") : QString();
        });
    }
};

TEST_F(DungeonRuns, AStrongholdIsClearedRoomByRoomThroughQuittingAndItsAffairCloses)
{
    const int characters = M_Npc::CountEntities();
    openCamp(AffairType::山寨);
    ASSERT_TRUE(page());
    EXPECT_EQ(M_FuBenDetail::CountEntities(), 8);
    EXPECT_EQ(M_FuBenRecord::CountEntities(), 1);

    // Starting at 0, the game is quit once at each change of room number.
    int room = 0;
    for (int guard = 0; guard < 400 && GameFuBen::isRunning(); ++guard) {
        // Quits only between encounters: a game window or a pending fight has to be finished
        // first.
        if (GameFuBen::current()->f_room != room && !findScreen<LittleGameWindow>() && !fights::isPending()) {
            room = GameFuBen::current()->f_room;
            quitAndContinue();
            // Continuing does not count on the page being there: it is shown again before the next
            // step.
            FuBenPage::show();
        }
        step();
    }
    EXPECT_FALSE(GameFuBen::isRunning());
    // Neither count can be negative, so a sum of zero means that both tables are empty.
    EXPECT_EQ(M_FuBenRecord::CountEntities() + M_FuBenDetail::CountEntities(), 0);
    EXPECT_TRUE(campRow(AffairType::山寨)->f_isfinish);
    EXPECT_FALSE(page());
    // As many characters as before the camp was opened: its leader and the foes of all rooms have
    // to be gone.
    EXPECT_EQ(M_Npc::CountEntities(), characters);
    EXPECT_TRUE(
        M_XingNang::FindEntities([](const M_XingNang& item) { return item.f_juesename == dungeonOwner; }).empty());
}

TEST_F(DungeonRuns, TheDepotsLeaderTalksAfterTheGreatBattleAndTheRunFinishes)
{
    const int characters = M_Npc::CountEntities();
    // Taken before the run, as putting the leader down may raise it but must not lower it.
    const int chivalry = hero()->f_xiayi;
    openCamp(AffairType::东厂);
    EXPECT_EQ(M_FuBenDetail::CountEntities(), 6);
    for (int guard = 0; guard < 400 && GameFuBen::isRunning(); ++guard)
        step();
    EXPECT_FALSE(GameFuBen::isRunning());
    EXPECT_TRUE(campRow(AffairType::东厂)->f_isfinish);
    EXPECT_GE(hero()->f_xiayi, chivalry);
    EXPECT_EQ(M_Npc::CountEntities(), characters);
}

TEST_F(DungeonRuns, EachCampTellsItsRoomsInLinesOfItsOwnAndNoLineTwiceInARun)
{
    // Each gets the number of earlier fights, or of earlier games, in the same room. The second
    // player therefore loses at 0, 2 and 4 and wins at 1 and 3.
    const std::function<bool(int)> players[] = {
        [](int) { return false; },                // wins all
        [](int count) { return count % 2 == 0; }, // loses every other fight and game of a room, the first among them
        [](int count) { return count < 2; },      // loses the first two of each
        // loses the first nine of each: a step lost more often than any of its parts has choices
        [](int count) { return count < 9; },
    };
    // A stronghold is told as a mountain camp or as a manor among willows, by the picture that the run shows.
    for (const auto& [camp, own, others] :
         {std::tuple{AffairType::山寨, QStringList{"寨", "庄"}, QStringList{"营门", "营墙"}},
          {AffairType::东厂, QStringList{"营"}, QStringList{"寨", "林中", "聚义", "青龙", "白虎", "朱雀", "玄武"}}}) {
        for (const auto& loses : players) {
            const QStringList lines = linesOfARun(camp, loses);
            const QString told = lines.join('\n');
            // A run that broke off early would pass the checks below with hardly any lines to look
            // at.
            ASSERT_GT(lines.size(), 10);
            // A set drops repeats, so equal sizes mean that no line was told twice.
            EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), lines.size()) << qPrintable(told);
            EXPECT_FALSE(told.contains("[var=")) << qPrintable(told);
            for (const QString& word : others)
                EXPECT_FALSE(told.contains(word)) << qPrintable(word + " in\n" + told);
            // The camp's own words are looked for in the first line only, while the foreign ones
            // are barred from the whole log.
            EXPECT_TRUE(std::any_of(own.begin(), own.end(), [&](const QString& word) {
                return lines.first().contains(word);
            })) << qPrintable(lines.first());
        }
    }
}

// The great battle is left unfought by quitting the game, and fought again after continuing: one leader stands.
TEST_F(DungeonRuns, ADepotsGreatBattleQuitAndFoughtAgainKeepsOneLeader)
{
    const int characters = M_Npc::CountEntities();
    // Counts rows by the leader's fixed key, so a second leader made on re-entering the court
    // would give 2.
    const auto leaders = [] {
        return M_Npc::CountEntities([](const M_Npc& npc) { return npc.f_name == depotLeaderKey; });
    };
    openCamp(AffairType::东厂);
    bool isRetried = false;
    for (int guard = 0; guard < 400 && GameFuBen::isRunning(); ++guard) {
        // Waits for the fight in which the leader is already on the field, and quits there only
        // once; without the flag each return would quit again.
        if (!isRetried && fights::isPending() && leaders() == 1) {
            isRetried = true;
            quitAndContinue();
            // The leader's row has to survive the save by itself, before the court is entered
            // again.
            ASSERT_EQ(leaders(), 1);
            FuBenPage::show();
            step(); // Into the court again.
            ASSERT_TRUE(fights::isPending());
            EXPECT_EQ(leaders(), 1);
        }
        step();
    }
    // Fails if the loop never met the great battle, in which case nothing above would have been
    // tested.
    EXPECT_TRUE(isRetried);
    EXPECT_FALSE(GameFuBen::isRunning());
    EXPECT_EQ(M_Npc::CountEntities(), characters);
}

TEST_F(DungeonRuns, TheExitEndsTheRunWithoutItsFinishAndTheCampStandsAgain)
{
    const int characters = M_Npc::CountEntities();
    openCamp(AffairType::山寨);
    step(); // The gate's choices,
    step(); // and its fight.
    // Quitting has to fall in the middle of the fight, when its foes already exist and could be
    // left behind.
    ASSERT_TRUE(fights::isPending());
    quitAndContinue(); // The fight was quit: its foes wait in the room's row.
    FuBenPage::show();
    page()->exitFuBen();
    EXPECT_FALSE(GameFuBen::isRunning());
    // Leaving early ends the run but not the affair, so the camp can still be stormed.
    EXPECT_FALSE(campRow(AffairType::山寨)->f_isfinish);
    EXPECT_EQ(M_Npc::CountEntities(), characters + 1); // Only the camp itself.
}

TEST_F(DungeonRuns, ACampsDeadlineTearsItsRunDownWithIt)
{
    openCamp(AffairType::东厂);
    // One year left, so the single nextYear below brings the deadline.
    campRow(AffairType::东厂)->f_qixian = 1;
    GameAffair::nextYear();
    EXPECT_FALSE(GameFuBen::isRunning());
    // The affair's row itself is gone here, unlike that of a cleared camp, which stays and is
    // marked as finished.
    EXPECT_FALSE(campRow(AffairType::东厂));
    EXPECT_FALSE(M_Npc::GetEntity(depotLeaderKey));
}

TEST_F(DungeonRuns, ACostlyStepIsRefusedWithoutActionPointsButAResultNeverIs)
{
    openCamp(AffairType::山寨);
    step();
    hero()->f_xingdongli = 0;
    // Kept as a copy: the refused choice must leave as many choices as before, and its name is
    // used again once there is a point to spend.
    const QVariantList choices = page()->choices();
    ASSERT_FALSE(choices.isEmpty());
    page()->choose(choices.first().toMap()["name"].toString());
    EXPECT_TRUE(talk::results().contains("你已经没有行动力了。"));
    EXPECT_EQ(page()->choices().size(), choices.size());

    // One point lets the same choice through. Nothing is refilled before the fight is won, and its
    // result has to be logged all the same.
    hero()->f_xingdongli = 1;
    page()->choose(choices.first().toMap()["name"].toString()); // Fights at the gate.
    ASSERT_TRUE(fights::isPending());
    fights::win();
    FuBenPage* shown = page();
    ASSERT_TRUE(shown);
    const auto gate =
        M_FuBenDetail::FindEntity([](const M_FuBenDetail& room) { return room.f_type == RoomType::山门; });
    // The lines are drawn when the room is built, so the log is compared with the room's own value
    // and not with fixed words.
    EXPECT_EQ(shown->entries().last().toMap()["text"].toString(), gate->f_strparams["gate_taken"]);
    // Winning at the gate may cost no more than four of a full hundred.
    EXPECT_GE(GameFuBen::current()->f_zhuangtai, 96);
}

// A run of one room of that kind, followed to its first choices.
void enterRoom(RoomType type)
{
    // The order matters: the run comes first, then its room, then the start, and the page is shown
    // last, when there is an entry to draw.
    GameFuBen::createRun({"试炼", "试炼结束", FuBenYuan::Affair, "", 0, "fuben01", 0});
    RoomParam param;
    param.setFubenName("试炼");
    param.setIndex(0);
    param.intParams["gongli"] = 12000;
    // With canskip at -1 a dodge never succeeds, which the test of sneaking past relies on.
    param.intParams["canskip"] = -1;
    param.strParams["duishou"] = "山贼";
    GameFuBen::CreateRoom(type, param);
    GameFuBen::FuBenStart();
    FuBenPage::show();
    hero()->f_xingdongli = 5;
    // Follows the button under the newest entry, so that callers find the room's first choices
    // already open.
    page()->choose(page()->entries().last().toMap()["name"].toString());
}

void choose(const QString& words)
{
    for (const QVariant& choice : page()->choices()) {
        // The first choice that contains the words is taken; the texts also carry marks such as
        // the cost, so a full match would miss them.
        if (choice.toMap()["text"].toString().contains(words))
            return page()->choose(choice.toMap()["name"].toString());
    }
    // This does not stop the test, but names the words that were looked for.
    ADD_FAILURE() << "no choice " << words.toStdString();
}

QString newest()
{
    return page()->entries().last().toMap()["text"].toString();
}

TEST_F(DungeonRuns, ALeavingNodeEndsTheRunAndLocksTheExitOnTheWay)
{
    enterRoom(RoomType::陷阱房);
    EXPECT_EQ(page()->entries().size(), 1);
    // The costly choice may stand at either end of the list, so both are looked at.
    EXPECT_TRUE(page()->choices().last().toMap()["text"].toString().contains("行动力-1") ||
                page()->choices().first().toMap()["text"].toString().contains("行动力-1"));
    choose("就此离去");
    EXPECT_EQ(page()->goOn(), "（点击离开）");
    // Once the leaving node is reached the exit is locked, and the only way on is its own button,
    // which ends the run.
    EXPECT_FALSE(GameFuBen::current()->f_canexit);
    // Shown again so that the lock is also read by a page opened after it was set.
    FuBenPage::show();
    EXPECT_FALSE(page()->canExit());
    page()->choose(page()->entries().last().toMap()["name"].toString());
    EXPECT_FALSE(GameFuBen::isRunning());
}

// The log keeps a costly choice with its mark at the size the saves have it; the page draws it at its own scale.
TEST_F(DungeonRuns, ACostlyChoiceIsStoredWithItsMarkAndDrawnOnThePanelsScale)
{
    enterRoom(RoomType::陷阱房);
    int costly = 0;
    for (const Row<M_FuBenRecord>& record : M_FuBenRecord::FindEntities(
             [](const M_FuBenRecord& record) { return record.f_type == FuBenRecordType::选项; })) {
        // A logged choice points back to the script node it was made from, whose text and cost
        // flag are the measure here.
        const Row<M_FuBenDataBase> node = M_FuBenDataBase::GetEntity(record->f_databaseid);
        ASSERT_TRUE(node);
        if (!node->f_checktili) {
            EXPECT_EQ(record->f_text, node->f_text);
            continue;
        }
        ++costly;
        // The same mark has two sizes: 60 in the stored record and 32 in what the page hands out,
        // so the scaling must not reach the row.
        EXPECT_EQ(record->f_text, node->f_text + " <color=#A0373A><size=60>行动力-1</size></color>");
        const QVariantList shown = page()->choices();
        EXPECT_TRUE(std::ranges::any_of(shown, [&](const QVariant& choice) {
            return choice.toMap()["text"] == node->f_text + " <color=#A0373A><size=32>行动力-1</size></color>";
        }));
    }
    // Without a costly choice in the room the loop would have proved nothing about the mark.
    EXPECT_GT(costly, 0);
}

// A choice keeps the words its step gives, the room's values in their places and the cost where it costs; how strong a
// fight's sides are is the page's to tell beside it. No room's values change once it is built.
TEST_F(DungeonRuns, EveryChoiceOfAWholeRunIsStoredAsItsStepGivesItAndNoRoomIsRewritten)
{
    for (const AffairType camp : {AffairType::山寨, AffairType::东厂}) {
        SCOPED_TRACE(enumName(camp).toStdString());
        beginLife({.age = 35, .rank = DiWei::掌门, .attributes = 400});
        openCamp(camp);
        // A copy of both value maps by room name, taken before the first step and compared again
        // at each one.
        std::map<QString, std::pair<QMap<QString, int>, QMap<QString, QString>>> built;
        M_FuBenDetail::ForEachEntity([&](const M_FuBenDetail& room) {
            built[room.f_name] = {room.f_intparams, room.f_strparams};
        });
        ASSERT_EQ(built.size(), camp == AffairType::山寨 ? 8u : 6u);

        // A choice can stay on offer over several steps; remembering its name keeps it from being
        // checked and counted twice.
        QSet<QString> checked;
        int costly = 0, fighting = 0, steps = 0;
        for (int guard = 0; guard < 400 && GameFuBen::isRunning(); ++guard, ++steps) {
            M_FuBenDetail::ForEachEntity([&](const M_FuBenDetail& room) {
                EXPECT_EQ(room.f_intparams, built[room.f_name].first) << room.f_index;
                EXPECT_EQ(room.f_strparams, built[room.f_name].second) << room.f_index;
            });
            for (const Row<M_FuBenRecord>& choice : choiceEntries()) {
                if (checked.contains(choice->f_name))
                    continue;
                checked << choice->f_name;
                const Row<M_FuBenDataBase> node = M_FuBenDataBase::GetEntity(choice->f_databaseid);
                const Row<M_FuBenDetail> room = M_FuBenDetail::GetEntity(choice->f_detailid);
                ASSERT_TRUE(node && room);
                // Builds the expected words from the node: a value of 12000 under gongli, for
                // instance, turns [var=gongli] into 12000.
                QString text = node->f_text;
                for (const auto& [key, value] : room->f_intparams.asKeyValueRange())
                    text.replace("[var=" + key + "]", QString::number(value));
                for (const auto& [key, value] : room->f_strparams.asKeyValueRange())
                    text.replace("[var=" + key + "]", value);
                if (node->f_checktili) {
                    text += " <color=#A0373A><size=60>行动力-1</size></color>";
                    ++costly;
                }
                EXPECT_EQ(choice->f_text, text);

                const QString shown = FuBenPage::strengthLineOf(*choice);
                // The strength line and the fight must agree: a choice that leads to a fight has a
                // line, and any other has none.
                EXPECT_EQ(GameFuBen::fightAfter(*choice).has_value(), !shown.isEmpty()) << text.toStdString();
                if (shown.isEmpty())
                    continue;
                ++fighting;
                EXPECT_TRUE(shown.contains("功力")) << shown.toStdString();
                // The page joins the line to the stored text and scales both, while the row was
                // found above to hold the text alone.
                EXPECT_TRUE(std::ranges::any_of(page()->choices(), [&](const QVariant& offered) {
                    return offered.toMap()["name"] == choice->f_name &&
                           offered.toMap()["text"] == onPanelScale(choice->f_text + shown);
                }));
            }
            step();
        }
        EXPECT_FALSE(GameFuBen::isRunning());
        // These lower limits keep the run from passing on too few steps or without a costly choice
        // and a fight.
        EXPECT_GT(steps, 20);
        EXPECT_GT(costly, 2);
        EXPECT_GT(fighting, 0);
    }
}

// The hall's name is one draw of sixteen names and four endings. A camp with rooms of its own tells them by its own
// words, and leaves the hall's name unsaid.
TEST_F(DungeonRuns, TheHallsOfAHundredRoomsAreDrawnFromTheSixtyFourNames)
{
    QSet<QString> names;
    for (const QString name : {"演武", "议事", "执事", "青龙", "朱雀", "玄武", "白虎", "忠义", "聚义", "麒麟", "日月",
                               "烈火", "锐金", "巨木", "厚土", "洪水"}) {
        for (const QString ending : {"堂", "殿", "阁", "厅"})
            names << name + ending;
    }
    // Sixteen times four gives 64 only if no two pairs form the same name.
    ASSERT_EQ(names.size(), 64);
    int rooms = 0;
    // The rooms are counted inside, six a run: sixteen runs make 96, and the seventeenth takes the
    // count to 102 and ends the loop.
    for (int run = 0; rooms < 100; ++run) {
        // Odd runs use the depot's picture and even ones the stronghold's, so both kinds of
        // telling are met in turn.
        const bool isDepot = run % 2 == 1;
        ASSERT_TRUE(
            GameFuBen::createRun({"试炼", "试炼结束", FuBenYuan::Affair, "", 0, isDepot ? "fuben03" : "fuben01", 0}));
        for (int index = 0; index < 6; ++index) {
            RoomParam param;
            param.setFubenName("试炼");
            param.setIndex(index);
            param.intParams["gongli"] = 12000;
            param.strParams["duishou"] = "山贼";
            GameFuBen::RandomNormalRoom(param);
        }
        M_FuBenDetail::ForEachEntity([&](const M_FuBenDetail& room) {
            const QString hall = room.f_strparams.value("fangjianname");
            EXPECT_TRUE(names.contains(hall)) << hall.toStdString();
            // The hall's own entry is left out, as it always holds the name; what counts is
            // whether another line of the room says it.
            bool isSaid = false;
            for (const auto& [key, value] : room.f_strparams.asKeyValueRange())
                isSaid = isSaid || (key != "fangjianname" && value.contains(hall));
            EXPECT_EQ(isSaid, !isDepot) << hall.toStdString();
            ++rooms;
        });
        // Clears this run and its rooms, so that the next one starts empty and its rooms are not
        // counted again.
        GameFuBen::FuBenEnd(false);
    }
}

TEST_F(DungeonRuns, ADodgeInARoomWithoutSkippingAlwaysFailsAndThePlaceholdersAreFilled)
{
    // Repeated because one failed dodge could be chance; with canskip at -1 each of the six has to
    // fail.
    for (int round = 0; round < 6; ++round) {
        enterRoom(RoomType::战斗房);
        EXPECT_TRUE(page()->entries().first().toMap()["text"].toString().contains("山贼"));
        EXPECT_FALSE(page()->entries().first().toMap()["text"].toString().contains("[var="));
        choose("潜行");
        page()->choose(page()->entries().last().toMap()["name"].toString());
        // Looking up by type is enough, as the run has a single room.
        const auto room =
            M_FuBenDetail::FindEntity([](const M_FuBenDetail& row) { return row.f_type == RoomType::战斗房; });
        EXPECT_EQ(newest(), room->f_strparams["caught"]);
        GameFuBen::FuBenEnd(false);
    }
}

TEST_F(DungeonRuns, RestingMendsTheStateUpToAFullHundred)
{
    // Resting gives 30 up to the cap: 85 ends at 100, 50 at 80, and a full 100 gains nothing.
    for (const auto& [before, after] : std::vector<std::pair<int, int>>{{85, 100}, {50, 80}, {100, 100}}) {
        enterRoom(RoomType::休息房);
        // Set after entering, since a new run brings its own state with it.
        GameFuBen::current()->f_zhuangtai = before;
        choose("闭目调息");
        EXPECT_EQ(GameFuBen::current()->f_zhuangtai, after);
        // The message tells the real gain and not the full 30: from 85 it reads 15, and from 100
        // it reads 0.
        EXPECT_TRUE(talk::results().contains("状态 + " + QString::number(after - before)));
        page()->choose(page()->entries().last().toMap()["name"].toString());
        EXPECT_FALSE(GameFuBen::isRunning()); // The only room is done.
    }
}

TEST_F(DungeonRuns, TheStateLabelColours)
{
    // The pairs 61 and 60, and 31 and 30, straddle the limits: 60 and 30 already belong to the
    // lower colour.
    for (const auto& [state, colour] : std::vector<std::pair<int, QString>>{
             {100, "35A6F0"}, {61, "578454"}, {60, "9D7A11"}, {31, "9D7A11"}, {30, "A0373A"}})
        EXPECT_TRUE(FuBenPage::stateMarkup(state).contains(colour)) << state;
}

} // namespace
} // namespace liunian
