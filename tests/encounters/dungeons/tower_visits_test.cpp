/*
 * Plays visits to the tower through its keeper's conversation and checks what a won, lost or
 * abandoned fight leaves behind. The fixture begins a life with three attempts, and its helper
 * sets the floors' flags and talks its way into a fight, which the test then ends. The last two
 * tests skip the conversation and ask for the rewards directly.
 */
#include "dialogue/GameDialogue.h"
#include "encounters/dungeons/GameMiJing.h"
#include "encounters/dungeons/tower_rewards.h"
#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/progression.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

class TowerVisits : public GameTest {
protected:
    TowerVisits()
    {
        beginLife({.age = 25});
        hero()->f_vandordaotimes = 3;
    }

    // Leaves the fight running, so the caller has to win, lose or quit it. Both flags are written
    // on all rows, which lets a test call this twice without traces of the first visit. The offer
    // is the given floor alone, and it may lie several floors above the cleared ones.
    static void challenge(int cleared, int floor)
    {
        M_VandorDao::ForEachEntity([&](M_VandorDao& row) {
            row.f_isclear = row.f_lv <= cleared;
            row.f_isnext = row.f_lv == floor;
        });
        GameMiJing::TalkStart(M_Npc::GetEntity(GameMiJing::keeperKey));
        talk::choose(QString("第%1层").arg(floor));
        talk::choose("入塔挑战");
    }
};

TEST_F(TowerVisits, AWinClearsAndPaysTheFloorsLeaptOver)
{
    // Counted before the challenge, so that equality at the end shows that the guards made for the
    // fight are gone.
    const int characters = M_Npc::CountEntities();
    challenge(7, 12);
    fights::win();

    EXPECT_TRUE(talk::listen().contains("第12层已破。这是你的奖励"));
    EXPECT_EQ(GameMiJing::getCurrentLv(), 12);
    EXPECT_TRUE(findStack(heroKey, "雪参丸"));
    EXPECT_THAT(talk::choices().first(), testing::AnyOf("第13层", "第14层"));
    EXPECT_EQ(hero()->f_vandordaotimes, 2);
    EXPECT_EQ(M_Npc::CountEntities(), characters);
}

TEST_F(TowerVisits, ADefeatSpendsTheLastAttemptAndKeepsTheOffer)
{
    hero()->f_vandordaotimes = 1;
    challenge(7, 12);
    fights::lose();

    EXPECT_TRUE(talk::choices().isEmpty());
    EXPECT_EQ(GameMiJing::getCurrentLv(), 7);
    // The floor is still on offer in the conversation although no attempt is left to take it.
    EXPECT_EQ(GameDialogue::variable("lv1").toString(), "第12层");
    EXPECT_EQ(hero()->f_vandordaotimes, 0);
    // A defeat is told of no reward at all.
    EXPECT_FALSE(GameDialogue::variable("jiangli").isValid());
}

TEST_F(TowerVisits, TheTopFloorEndsTheClimb)
{
    challenge(2999, 3000);
    fights::win();
    EXPECT_TRUE(talk::listen().contains("三千层尽在你脚下"));
    EXPECT_FALSE(GameDialogue::isShowing());
}

TEST_F(TowerVisits, TheGuardsOfAFightThatWasQuitDoNotPileUp)
{
    const int characters = M_Npc::CountEntities();
    challenge(0, 1);
    // Quits while the fight is running, so its guards were never removed by an outcome. The count
    // at the end must be free of them as well as of the second fight's.
    quitAndContinue();
    challenge(0, 1);
    fights::win();
    EXPECT_EQ(M_Npc::CountEntities(), characters);
}

// A missing item, recipe or title would be a logged error.
TEST_F(TowerVisits, EveryTenthFloorHasSomethingToGive)
{
    for (int floor = 10; floor <= GameMiJing::topFloor; floor += 10) {
        // Results are begun afresh for each floor, since the check looks at how the text starts
        // and would otherwise see an earlier reward.
        GameResult::Begin();
        GameMiJing::getReward(floor);
        EXPECT_TRUE(talk::results().startsWith("获得")) << floor;
    }
    EXPECT_TRUE(M_ChengHao::GetEntity("武林至尊")->f_isget);
}

// The tower's arms and armour are the hero's, new and marked, but they are not counted as gear obtained.
TEST_F(TowerVisits, TheTowersGearIsNotCountedForTheGoals)
{
    const auto progress = [] {
        QList<int> values;
        M_MuBiao::ForEachEntity([&](const M_MuBiao& goal) {
            if (goal.f_type == MuBiaoType::获得武器 || goal.f_type == MuBiaoType::获得防具)
                values << goal.f_value;
        });
        return values;
    };
    const QList<int> before = progress();
    // Without goals of these two types the comparison at the end would hold for two empty lists
    // and prove nothing.
    ASSERT_FALSE(before.isEmpty());
    for (const int floor : {40, 60, 110, 130, 200, 220}) {
        // Counts the hero's new gear before the reward. Exactly one more piece must appear for
        // each floor, which shows that the unchanged goals are not due to a reward that gave
        // nothing.
        const int pieces = int(M_XingNang::FindEntities([](const M_XingNang& item) {
                                   return item.f_juesename == heroKey && item.f_isnew && isZhuangBei(item.f_type);
                               }).size());
        GameResult::Begin();
        GameMiJing::getReward(floor);
        EXPECT_EQ(int(M_XingNang::FindEntities([](const M_XingNang& item) {
                          return item.f_juesename == heroKey && item.f_isnew && isZhuangBei(item.f_type);
                      }).size()),
                  pieces + 1)
            << floor;
    }
    EXPECT_EQ(progress(), before);
}

} // namespace
} // namespace liunian
