/*
 * Plays the two contests that come at set ages, the summit and the youth meeting, through wins,
 * defeats and reloads. The summit's row lists its four contestants and gathers the names of those
 * beaten, while the youth meeting runs through its host, who is talked to before each bout and
 * again for the prize. A bout costs an action point at the summit, so the cases set the points
 * before they begin. What the contests borrow or bring in, such as the host and the opponents, is
 * checked again once they are over.
 */
#include "battle/WuLinDaHui.h"
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/AffairClass.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/stakes.h"
#include "life/hero.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

class Milestones : public GameTest {
protected:
    static Row<M_ShiJian> rowOf(AffairType type)
    {
        return M_ShiJian::FindEntity([=](const M_ShiJian& row) { return row.f_affairtype == type; });
    }
    static int weightOf(AffairType type) { return makeAffair(type)->GetPetcent(); }
    // The row keeps the contestants' keys joined by commas, in the order in which the cases fight
    // them. The summit must have begun.
    static QStringList contestants() { return rowOf(AffairType::华山论剑)->f_strparam1.split(','); }

    // Talks to a contestant and fights.
    static void challenge(const QString& key, bool isWin)
    {
        GameDialogue::TalkTo(M_Npc::GetEntity(key));
        talk::choose("请");
        isWin ? fights::win() : fights::lose();
        // Hears the conversation out after the fight, so that the results and the row can be read
        // when this returns.
        talk::listen();
    }
};

TEST_F(Milestones, TheSummitMeetsEveryTwentyYearsAndFourWinsMakeTheFirstUnderHeaven)
{
    beginLife({.age = 38});
    EXPECT_EQ(weightOf(AffairType::华山论剑), 0);
    // The summit is certain at 28 and can be begun at 48, but has no weight at 38, halfway
    // between.
    hero()->f_old = 28;
    EXPECT_EQ(weightOf(AffairType::华山论剑), AffairClass::certain);

    hero()->f_xingdongli = 10;
    ASSERT_TRUE(GameAffair::begin(AffairType::华山论剑));
    // Taken before the bouts, so that the title's own value can be told apart from what the hero
    // had.
    const int strength = hero()->f_lvli_plus;
    const QStringList four = contestants();
    for (int bout = 0; bout < 4; ++bout) {
        // The game is reloaded between bouts, so the earlier wins must come from the saved row and
        // not from memory.
        if (bout > 0)
            quitAndContinue();
        challenge(four[bout], true);
    }
    // Each win adds a comma and then the key, hence the comma in front: ",a,b,c,d" after four.
    EXPECT_EQ(rowOf(AffairType::华山论剑)->f_strparam2, "," + four.join(','));
    EXPECT_TRUE(talk::results().contains("获得称号「天下第一」"));
    const Row<M_ChengHao> title = M_ChengHao::GetEntity("天下第一");
    EXPECT_TRUE(title->f_isget);
    EXPECT_EQ(hero()->f_lvli_plus, strength + title->f_value);
    // Ten points less one for each of the four bouts.
    EXPECT_EQ(hero()->f_xingdongli, 6);
}

TEST_F(Milestones, ADefeatAtTheSummitSendsEveryoneHomeWithoutATitle)
{
    beginLife({.age = 48});
    hero()->f_xingdongli = 10;
    ASSERT_TRUE(GameAffair::begin(AffairType::华山论剑));
    // Counted once the summit has begun, so the four contestants are included and their leaving
    // shows as four fewer.
    const int characters = M_Npc::CountEntities();
    challenge(contestants()[0], true);
    challenge(contestants()[1], true);
    challenge(contestants()[2], false);
    EXPECT_FALSE(talk::results().contains("败给了")) << "the summit tells no one who beat whom";
    EXPECT_EQ(rowOf(AffairType::华山论剑)->f_step, 4) << "the row keeps the step that told the defeat";
    EXPECT_FALSE(M_ChengHao::GetEntity("天下第一")->f_isget);
    talk::leave();
    EXPECT_TRUE(rowOf(AffairType::华山论剑)->f_isfinish);
    EXPECT_EQ(M_Npc::CountEntities(), characters - 4) << "all four go home";
}

TEST_F(Milestones, TheYouthMeetingGivesTheRoundsPrizeAndLendsItsHostOnlyForItsYear)
{
    beginLife({.age = 22});
    EXPECT_EQ(weightOf(AffairType::少年大会), 0);
    // One year makes the difference: the meeting is certain at 21 and has no weight at 22.
    hero()->f_old = 21;
    EXPECT_EQ(weightOf(AffairType::少年大会), AffairClass::certain);
    const Row<M_Npc> host = M_Npc::GetEntity(WuLinDaHui::hostKey);
    // A copy of the host's data, not another handle to his row, so it keeps his area and type as
    // they were before the meeting borrowed him.
    const M_Npc before = *host;

    hero()->f_xingdongli = 5;
    // A slot that names a weapon no longer in the bag: the weapon given is a pair of gauntlets.
    hero()->f_wq1_uid = "lost";
    hero()->f_wq2_uid.clear();
    ASSERT_TRUE(GameAffair::begin(AffairType::少年大会));
    GameDialogue::TalkTo(host);
    talk::choose("上台");
    fights::win();
    EXPECT_FALSE(talk::results().contains("击败了")) << "the meeting tells no one who beat whom";
    talk::choose("见好就收");
    talk::listen();
    EXPECT_TRUE(talk::results().contains("得到了「")) << "a weapon for the first round";
    // The prize is found as a piece of the hero's that is marked as new and whose displayed name
    // follows "得到了「" in the results. The closing bracket is left out, so a name that merely begins
    // the one told would match too.
    const Row<M_XingNang> prize = M_XingNang::FindEntity([&](const M_XingNang& piece) {
        return piece.f_juesename == heroKey && piece.f_redpoint &&
               talk::results().contains("得到了「" + M_GItem::GetEntity(piece.f_daojuname)->f_chnname);
    });
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->f_type, ItemType::拳套);
    talk::leave();
    EXPECT_TRUE(rowOf(AffairType::少年大会)->f_isfinish);
    EXPECT_EQ(host->f_area, before.f_area);
    EXPECT_EQ(host->f_type, before.f_type);
    EXPECT_FALSE(M_Npc::GetEntity("snyxhdnpc1"));
}

TEST_F(Milestones, ADefeatInTheSecondRoundNamesTheWinnerAndGivesNothing)
{
    beginLife({.age = 25});
    hero()->f_xingdongli = 5;
    ASSERT_TRUE(GameAffair::begin(AffairType::少年大会));
    const Row<M_Npc> host = M_Npc::GetEntity(WuLinDaHui::hostKey);
    GameDialogue::TalkTo(host);
    talk::choose("上台");
    fights::win();
    talk::choose("接着比");
    // Going on to the next round ends this conversation but not the meeting; the host must be
    // talked to again for the second bout.
    talk::leave();
    // Read before the bout, so that the comparison does not depend on the opponent's row
    // outlasting it.
    const QString second = fullName(M_Npc::GetEntity("snyxhdnpc2"));
    GameDialogue::TalkTo(host);
    talk::choose("上台");
    fights::lose();
    talk::listen();
    EXPECT_EQ(rowOf(AffairType::少年大会)->f_step, 10);
    EXPECT_EQ(GameDialogue::variable("winner").toString(), second);
    // Asking for the prize outright after the defeat must leave the number of the hero's pieces as
    // it was.
    const int pieces = int(heroItems().size());
    GameAffair::ReceiveMsg(QuestMsg("少年大会奖品"));
    EXPECT_EQ(int(heroItems().size()), pieces);
    talk::leave();
    EXPECT_TRUE(rowOf(AffairType::少年大会)->f_isfinish);
}

TEST_F(Milestones, AMeetingWonBeforeTheGameWasClosedStillHandsOutItsPrize)
{
    beginLife({.age = 25});
    hero()->f_xingdongli = 5;
    ASSERT_TRUE(GameAffair::begin(AffairType::少年大会));
    for (int bout = 1; bout <= 3; ++bout) {
        GameDialogue::TalkTo(M_Npc::GetEntity(WuLinDaHui::hostKey));
        talk::choose("上台");
        fights::win();
        // After the third win there is no further round to choose, so the loop stops with the
        // prize still to come.
        if (bout < 3) {
            talk::choose("接着比");
            talk::leave();
        }
    }
    // Counted after the last win but before the host is heard, so that any gain below comes from
    // the conversation after the reload.
    const int pieces = int(heroItems().size());
    quitAndContinue(); // before the host has named the winner

    GameDialogue::TalkTo(M_Npc::GetEntity(WuLinDaHui::hostKey));
    talk::listen();
    EXPECT_GT(int(heroItems().size()), pieces);
    EXPECT_TRUE(rowOf(AffairType::少年大会)->f_isfinish);
}

} // namespace
} // namespace liunian
