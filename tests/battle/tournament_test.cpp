/*
 * Plays the tournament through its host's talk and its windows, then reads the rewards, the quest
 * row and the people table. The fixture starts a life at an age when entry is open; askHost
 * reports the host's answer as a number, enter takes the stage from that talk, and winAll carries
 * a run through to the prize. Each step needs the screen that the step before it opened.
 */
#include "battle/WuLinDaHui.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "screens/battle/WuLinDaHuiWinWindow.h"
#include "screens/battle/WuLinDaHuiWindow.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

class Tournament : public GameTest {
protected:
    Tournament()
    {
        // 34 leaves 4 when divided by 5, the remainder at which the host answers 2 in the calendar
        // test.
        beginLife({.age = 34, .rank = DiWei::嫡传弟子, .gold = 0});
        WuLinDaHui::CheckMission();
    }

    static WuLinDaHuiWindow& window() { return *findScreen<WuLinDaHuiWindow>(); }

    static int askHost()
    {
        WuLinDaHui::TalkStart(M_Npc::GetEntity(WuLinDaHui::hostKey));
        return GameDialogue::variable("step").toInt();
    }

    static void enter()
    {
        askHost();
        talk::choose("登台");
    }

    static void winAll()
    {
        enter();
        for (int round = 1; round <= Bracket::finalRound; ++round) {
            // After a won round the first click moves on to the next one and the second starts the
            // fight; round 1 has nothing to move on from.
            if (round > 1)
                window().OnClick();
            window().OnClick();
            fights::win();
        }
        findScreen<WuLinDaHuiWinWindow>()->claim();
        talk::leave();
    }

    static Row<M_RenWu> entry()
    {
        return M_RenWu::FindEntity([](const M_RenWu& row) { return row.f_questtype == QuestType::武林大会; });
    }
};

TEST_F(Tournament, AFirstRoundLoserWatchesTheRestAndIsPaidOnce)
{
    // With nobody at large, every entrant has to be made up.
    M_Npc::ForEachEntity([](M_Npc& npc) { npc.f_gongli = 100; });
    const int people = M_Npc::CountEntities();
    enter();
    EXPECT_EQ(window().pairings().size(), 8);
    window().OnClick();
    fights::lose();

    for (const char* caption : {"下一轮", "下一轮", "下一轮", "领取奖励"}) {
        ASSERT_EQ(window().buttonText(), caption);
        window().OnClick();
    }
    talk::leave();
    EXPECT_EQ(hero()->f_gold, 500);
    EXPECT_EQ(hero()->f_xingdongli, 5);
    // The entrants made up for the occasion are gone again once it is over.
    EXPECT_EQ(M_Npc::CountEntities(), people);
    EXPECT_EQ(askHost(), 4);
}

TEST_F(Tournament, AChampionGetsTheSectsVolumesInOrderAndThenGear)
{
    const auto volumes = [] {
        return M_XingNang::CountEntities(
            [](const M_XingNang& item) { return item.f_juesename == heroKey && item.f_type == ItemType::秘笈; });
    };
    for (int title = 1; title <= 4; ++title) {
        // Setting the step back lets the same life win again without waiting for the next
        // tournament.
        entry()->f_step = 0;
        winAll();
        EXPECT_EQ(volumes(), std::min(title, 3));
        // The first three titles each add a volume; the fourth adds none, and its talk names an
        // item instead.
        EXPECT_EQ(talk::results().contains("得到了「"), title == 4);
    }
    EXPECT_EQ(hero()->f_gold, 40000);
    EXPECT_EQ(hero()->f_mingsheng, 100);
    EXPECT_EQ(findStack(heroKey, "生生造化丹")->f_qty, 4);
}

TEST_F(Tournament, TheChronicleKeepsStepWithTheCalendar)
{
    winAll();
    // Ages 35 to 45 take in two open years, 39 and 44.
    for (int year = 0; year < 11; ++year) {
        GameQuest::nextYear();
        hero()->f_old += 1;
        WuLinDaHui::CheckMission();
        EXPECT_EQ(entry()->f_qixian, WuLinDaHui::GetYear());
        EXPECT_EQ(askHost(), hero()->f_old % 5 == 4 ? 2 : 1);
    }
    hero()->f_diwei = DiWei::入室弟子;
    EXPECT_EQ(askHost(), 0);
    hero()->f_old = 29;
    EXPECT_EQ(askHost(), 1);
    EXPECT_EQ(GameDialogue::variable("nian").toString(), "4年后");
}

} // namespace
} // namespace liunian
