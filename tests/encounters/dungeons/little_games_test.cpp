/*
 * Plays the little games of dungeon rooms tick by tick on the game clock and checks how their
 * outcome enters the run. The fixture's enter builds a run of one room whose values set the
 * difficulty; goOn and pick then lead to the choice that opens the window. A test reads the game's
 * state from window()->game(), answers with press, and takes a null window() as the end of the
 * game. The result is read from the newest log entry, which has to equal the line drawn for that
 * room. FuBenEnd(false) clears a run before the next is entered.
 */
#include "encounters/dungeons/GameFuBen.h"
#include "encounters/dungeons/RoomClass.h"
#include "engine/Clock.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "screens/encounters/FuBenPage.h"
#include "screens/encounters/LittleGameWindow.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

LittleGameWindow* window()
{
    return findScreen<LittleGameWindow>();
}

// Advances in single ticks, so that a test can read the game and press between any two of them.
void tick(int ticks = 1)
{
    for (int i = 0; i < ticks; ++i)
        Clock::advance(1.0 / Clock::ticksPerSecond);
}

float number(const QVariantMap& game, const char* key)
{
    // A key that is missing reads as 0, so a misspelt one gives no error here.
    return game.value(key).toFloat();
}

// A run of one room, whose script has been followed to the choice that opens its game.
class LittleGames : public GameTest {
protected:
    LittleGames() { beginLife({.age = 30}); }

    // Stops at the room's first entry: the caller still has to follow its button with goOn before
    // there are choices to pick from.
    static void enter(RoomType type, int gongli, int shenfa = 400)
    {
        GameFuBen::createRun({"试炼", "", FuBenYuan::Affair, "", 0, "fuben01", 0});
        RoomParam param;
        param.setFubenName("试炼");
        param.setIndex(0);
        param.intParams["gongli"] = gongli;
        param.intParams["shenfa"] = shenfa;
        param.strParams["duishou"] = "山贼";
        GameFuBen::CreateRoom(type, param);
        GameFuBen::FuBenStart();
        FuBenPage::show();
        hero()->f_xingdongli = 5;
    }

    static FuBenPage& page() { return *findScreen<FuBenPage>(); }
    static void goOn() { page().choose(page().entries().last().toMap()["name"].toString()); }
    static void pick(const QString& words)
    {
        for (const QVariant& choice : page().choices()) {
            if (choice.toMap()["text"].toString().contains(words))
                return page().choose(choice.toMap()["name"].toString());
        }
        // The newest entry is named as well, since a wrong turn earlier in the script is the usual
        // reason for a missing choice.
        ADD_FAILURE() << "no choice " << words.toStdString() << " after " << newest().toStdString();
    }
    static QString newest() { return page().entries().last().toMap()["text"].toString(); }
    // The line that the run drew for the room under way.
    static QString drawnLine(const QString& key)
    {
        // Matches the room's index with the room number of the run, so it works only while a run
        // is going; a room without a row gives an empty string.
        const auto room = M_FuBenDetail::FindEntity(
            [](const M_FuBenDetail& row) { return row.f_index == GameFuBen::current()->f_room; });
        return room ? room->f_strparams.value(key) : QString();
    }

    // Stops the arrow inside the zone, or just outside it.
    static void playTimingBar(bool isHit)
    {
        LittleGameWindow& game = *window();
        game.startGame();
        // A press can close the window, so its address is compared before the game is read again.
        for (int guard = 0; guard < 5000 && window() == &game; ++guard) {
            const QVariantMap state = game.game();
            const float left = number(state, "zoneLeft"), right = number(state, "zoneRight");
            const float arrow = number(state, "arrow");
            // With a zone from -161 to 161, a hit is pressed between -30 and 30 and a miss between
            // -400 and -311, well away from either edge.
            const bool isAimed = isHit ? std::abs(arrow - (left + right) / 2) < 30 : arrow < left - 150;
            if (state["canPress"].toBool() && isAimed && arrow > -400)
                game.press(-1);
            tick();
        }
    }
};

TEST_F(LittleGames, TheTimingBarAvoidsTheTrapOnlyInsideItsZone)
{
    enter(RoomType::陷阱房, 10000);
    goOn();
    pick("冲过去");
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->game()["stages"].toInt(), 3);
    const float width = number(window()->game(), "zoneRight") - number(window()->game(), "zoneLeft");
    window()->startGame();
    // The zone's width is checked after the start; the one read before it serves only as a note on
    // failure.
    EXPECT_NEAR(number(window()->game(), "zoneRight") - number(window()->game(), "zoneLeft"), 322, 0.5) << width;
    window()->close();

    // The game was closed unplayed, so the run is still open and has to be ended before a new one
    // is made.
    GameFuBen::FuBenEnd(false);
    enter(RoomType::陷阱房, 10000);
    goOn();
    pick("冲过去");
    playTimingBar(true);
    EXPECT_EQ(newest(), drawnLine("trap_passed"));
    EXPECT_EQ(GameFuBen::current()->f_zhuangtai, 100);

    GameFuBen::FuBenEnd(false);
    enter(RoomType::陷阱房, 10000);
    goOn();
    pick("冲过去");
    // Lowered to 5 so that the loss would pass below the floor of 1 if nothing held it.
    GameFuBen::current()->f_zhuangtai = 5;
    playTimingBar(false);
    EXPECT_EQ(newest(), drawnLine("trap_lost"));
    EXPECT_EQ(GameFuBen::current()->f_zhuangtai, 1); // Never below 1.
}

TEST_F(LittleGames, TheLockOpensToItsCodeAndAWrongSymbolLosesAtOnce)
{
    enter(RoomType::机关房, 30000);
    goOn();
    pick("破解机关");
    ASSERT_TRUE(window());
    LittleGameWindow& lock = *window();
    // Read before startGame: the wheel already turns then, about 4.67 units in the one tick below.
    const QVariantMap before = lock.game();
    tick();
    // Speed 0.6: 140 / (50 × 0.6) units a tick, the same way for every label.
    const float moved =
        number(lock.game()["labels"].toList()[3].toMap(), "x") - number(before["labels"].toList()[3].toMap(), "x");
    EXPECT_NEAR(std::abs(moved), 140 / (50 * 0.6f), 0.01);

    lock.startGame();
    int presses = 0;
    for (int guard = 0; guard < 20000 && window() == &lock; ++guard) {
        const QVariantMap game = lock.game();
        QVariantMap nearest;
        for (const QVariant& label : game["labels"].toList()) {
            // Finds the symbol closest to the middle at x = 0, which is the one that a press is
            // taken to mean.
            if (nearest.isEmpty() || std::abs(number(label.toMap(), "x")) < std::abs(number(nearest, "x")))
                nearest = label.toMap();
        }
        // The band from -20 to 20 is 40 units wide, and at 4.67 a tick a symbol stays in it for
        // about eight ticks, so none slips through between two looks.
        if (std::abs(number(nearest, "x")) < 20 && nearest["text"] == game["wanted"]) {
            lock.press(-1);
            ++presses;
        }
        tick();
    }
    // Four right presses open the lock; any more or fewer would mean that the code has another
    // length.
    EXPECT_EQ(presses, 4);
    EXPECT_EQ(newest(), drawnLine("lock_opened"));

    GameFuBen::FuBenEnd(false);
    enter(RoomType::机关房, 30000);
    goOn();
    pick("破解机关");
    window()->startGame();
    for (int guard = 0; guard < 200; ++guard) {
        const QVariantMap game = window()->game();
        QVariantMap nearest;
        for (const QVariant& label : game["labels"].toList()) {
            if (nearest.isEmpty() || std::abs(number(label.toMap(), "x")) < std::abs(number(nearest, "x")))
                nearest = label.toMap();
        }
        // Waits until a symbol other than the wanted one is nearest, so that the single press
        // below is sure to be wrong.
        if (nearest["text"] != game["wanted"])
            break;
        tick();
    }
    window()->press(-1);
    EXPECT_FALSE(window());
    EXPECT_EQ(newest(), drawnLine("lock_lost"));
    // Tells the loss by a wrong symbol from a loss by the clock, which would leave this message.
    EXPECT_FALSE(talk::results().contains("时间到"));
}

TEST_F(LittleGames, TheLocksWheelCarriesOneOfItsSetsOfSymbolsAsTheyAreWritten)
{
    const QList<QStringList> sets{
        {"甲", "乙", "丙", "丁", "戊", "已", "庚", "辛", "壬", "癸"},
        {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"},
        {"乾", "坤", "震", "巽", "坎", "离", "艮", "兑"},
        {"金", "木", "水", "火", "土"},
        {"宫", "商", "角", "徴", "羽"},
    };
    QSet<QString> seen;
    // The set is drawn anew for each lock, so many locks are opened to meet them all.
    for (int lock = 0; lock < 80; ++lock) {
        enter(RoomType::机关房, 30000);
        goOn();
        pick("破解机关");
        ASSERT_TRUE(window());
        // A set, so symbols that stand on the wheel more than once count as one.
        QSet<QString> wheel;
        for (const QVariant& label : window()->game()["labels"].toList())
            wheel << label.toMap()["text"].toString();
        // A set of five comes whole; a longer one gives four or five of its own.
        const bool isOfOneSet = std::ranges::any_of(sets, [&](const QStringList& set) {
            const QSet<QString> own(set.begin(), set.end());
            return own.contains(wheel) && (set.size() == 5 ? wheel.size() == 5 : wheel.size() >= 4);
        });
        EXPECT_TRUE(isOfOneSet) << QStringList(wheel.values()).join(' ').toStdString();
        seen += wheel;
        GameFuBen::FuBenEnd(false);
    }
    // The sixth sign of the first set is written this way, unlike the sixth of the second; eighty
    // locks have to show it at least once.
    EXPECT_TRUE(seen.contains("已"));
}

TEST_F(LittleGames, TheGatesButtonsGoInOrderAndTimeRunsOut)
{
    enter(RoomType::山门, 10000, 900);
    goOn();
    pick(drawnLine("gate_climb"));
    ASSERT_TRUE(window());
    window()->startGame();
    const QVariantList rounds[2]{window()->game()["buttons"].toList(), {}};
    EXPECT_EQ(rounds[0].size(), 2); // Agility 900: two buttons a round.
    // Two rounds of two buttons: the index starts again at 0 in the second, and the fourth press
    // closes the window.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 2; ++i)
            window()->press(i);
    }
    EXPECT_FALSE(window());
    EXPECT_EQ(newest(), drawnLine("gate_climbed"));

    GameFuBen::FuBenEnd(false);
    enter(RoomType::山门, 10000, 499);
    goOn();
    pick(drawnLine("gate_climb"));
    window()->startGame();
    // Agility 499 gives five buttons where 900 gave two, so a weaker hero has more to press in the
    // time.
    EXPECT_EQ(window()->game()["buttons"].toList().size(), 5);
    const float seconds = number(window()->countdown(), "seconds");
    EXPECT_GE(seconds, 5);
    EXPECT_LE(seconds, 7.5);
    // Index 1 before index 0 breaks the order and loses at the first press.
    window()->press(1); // "2" first.
    EXPECT_FALSE(window());
    EXPECT_EQ(newest(), drawnLine("gate_slipped"));
}

TEST_F(LittleGames, ATimeOutIsALoss)
{
    enter(RoomType::山门, 10000, 499);
    goOn();
    pick(drawnLine("gate_climb"));
    window()->startGame();
    // Eight seconds outlast the longest countdown, which is 7.5, so the time is up whatever was
    // drawn.
    Clock::advance(8);
    EXPECT_FALSE(window());
    EXPECT_TRUE(talk::results().contains("时间到"));
    EXPECT_EQ(newest(), drawnLine("gate_slipped"));
    // Slipping costs at least ten of a full hundred.
    EXPECT_LE(GameFuBen::current()->f_zhuangtai, 90);
}

TEST_F(LittleGames, TheTilesPayEveryPrizeAndKeepTheirLastPickForTheLastEntry)
{
    // Four picks and one prize: it comes out at one of the first three.
    const Row<M_GItem> pill = M_GItem::GetEntity("生肌膏");
    ASSERT_TRUE(pill);
    // Holds two kinds of number: the pick that paid, 0 to 3, and a mark for each round that has
    // paid, -1 for the first and -2 for the second. The marks are negative and so never pass for a
    // pick.
    QSet<int> picks;
    for (int round = 0; round < 40; ++round) {
        // No stack yet counts as 0. The call below is written out from the global namespace
        // because the fixture's own name would hide the other LittleGames.
        const int before = findStack(heroKey, "生肌膏") ? findStack(heroKey, "生肌膏")->f_qty : 0;
        ::liunian::LittleGames::openRewardTiles(4, {CreateXingNang(pill, dungeonOwner, 1)}, {},
                                                {BattleType::任务, nullptr, "无人应答"});
        for (int pick = 0; pick < 4; ++pick) {
            // Opens tiles 0, 3, 6 and 9, a different one for each of the four picks.
            window()->press(pick * 3);
            // Once the prize is in the bag each later pick would see the higher count too; the
            // round's mark lets only the first of them be noted.
            if (findStack(heroKey, "生肌膏") && findStack(heroKey, "生肌膏")->f_qty > before &&
                !picks.contains(-round - 1)) {
                picks << pick;
                picks << -round - 1;
            }
        }
        window()->press(0); // Opened already, and no picks left: nothing.
        ASSERT_TRUE(window()->game()["isDone"].toBool());
        // With all picks used, -1 closes the window.
        window()->press(-1);
        EXPECT_FALSE(window());
    }
    // Over forty rounds the prize has to come out at each of the first three picks, and never at
    // the fourth.
    EXPECT_TRUE(picks.contains(0) && picks.contains(1) && picks.contains(2));
    EXPECT_FALSE(picks.contains(3));
    EXPECT_TRUE(
        M_XingNang::FindEntities([](const M_XingNang& item) { return item.f_juesename == dungeonOwner; }).empty());
}

} // namespace
} // namespace liunian
