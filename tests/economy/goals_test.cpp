/*
 * Follows goals from counted progress through the claim to the reward, and then checks titles and
 * mail. A ladder is a row of goals of one type: progress is counted on later rungs too, but a rung
 * can be claimed only while it is the current one, and claiming it makes the next one current.
 * Title rewards go through a conversation, so such a claim is complete once a choice has been
 * made. The mail case works through the page, and its result is read from the bag.
 */
#include "dialogue/GameQuest.h"
#include "economy/EconomyTest.h"
#include "economy/goal_rewards.h"
#include "economy/mail.h"
#include "economy/titles.h"
#include "life/attributes.h"
#include "life/goals.h"
#include "screens/economy/YouJianPage.h"
#include "shell/GamePage.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// Removes the goals that the fixture brought along, so the rungs a case adds are the whole ladder
// and currentGoals can be compared exactly.
class Goals : public EconomyTest {
protected:
    Goals()
    {
        M_MuBiao::ForEachEntity([](const Row<M_MuBiao>& goal) { goal.Delete(); });
    }

    // The level is also the target, so rung 2 asks for 2 weapons. Rung 1 alone starts as the
    // current one.
    static Row<M_MuBiao> addRung(int lv, MuBiaoRewardType reward, int amount)
    {
        const auto goal = M_MuBiao::NewEntity();
        goal->f_type = MuBiaoType::获得武器;
        goal->f_param = "一阶";
        goal->f_lv = goal->f_qty = lv;
        goal->f_iscurrent = lv == 1;
        goal->f_MuBiaoRewardType = reward;
        goal->f_rewardvalue = amount;
        return goal;
    }
};

TEST_F(Goals, LaterRungsCountSilentlyAndNoRungPaysTwice)
{
    const auto first = addRung(1, MuBiaoRewardType::银两, 10);
    const auto last = addRung(2, MuBiaoRewardType::银两, 200);
    // Neither of these counts: the first is no weapon and the second has the wrong grade.
    countObtainedGear(*giveGear(ItemType::防具));
    countObtainedGear(*giveGear(ItemType::剑, ItemRare::二阶));
    EXPECT_EQ(first->f_value, 0);
    countObtainedGear(*giveGear(ItemType::剑));
    countObtainedGear(*giveGear(ItemType::刀));
    // Two matching weapons have filled the last rung, 2 of 2, but it is not current yet and must
    // not offer its reward.
    EXPECT_FALSE(last->f_canget);

    // Each rung is claimed twice, with fresh progress in between that could make a paid rung
    // claimable again. The total stays at 50,000 + 10 + 200.
    for (const auto& goal : {first, first, last, last}) {
        claimGoal(goal);
        setGoalProgress(MuBiaoType::获得武器, 9);
    }
    EXPECT_EQ(hero()->f_gold, 50'210);
    // The last rung has no successor, so it stays listed after it has been paid.
    EXPECT_THAT(currentGoals(), testing::ElementsAre(last));
}

// A rung that is short of its target does not lose a claim that it has already been granted.
TEST_F(Goals, TheNextRungBecomesClaimableWhenReachedAndKeepsAClaimItHad)
{
    // The three rounds are a target reached, a target missed with the claim already granted, and a
    // target missed without it.
    for (const auto& [value, granted] : {std::pair{2, false}, {1, true}, {1, false}}) {
        // The rungs of the previous round have to go, or there would be two ladders of the same
        // type.
        M_MuBiao::ForEachEntity([](const Row<M_MuBiao>& goal) { goal.Delete(); });
        const auto first = addRung(1, MuBiaoRewardType::银两, 10);
        const auto next = addRung(2, MuBiaoRewardType::银两, 10);
        first->f_value = 1;
        first->f_canget = true;
        next->f_value = value;
        next->f_canget = granted;
        claimGoal(first);
        EXPECT_TRUE(next->f_iscurrent);
        EXPECT_EQ(next->f_canget, value >= 2 || granted) << value << granted;
    }
}

TEST_F(Goals, ATitleRewardOffersWhatIsLeftAndAdvancesEvenWithNothingLeft)
{
    const auto first = addRung(1, MuBiaoRewardType::称号, 0);
    const auto last = addRung(2, MuBiaoRewardType::称号, 0);
    // Progress of 2 fills both rungs at once, so the second can be claimed as soon as the first is
    // done.
    setGoalProgress(MuBiaoType::获得武器, 2);
    claimGoal(first);
    EXPECT_EQ(talk::choices().size(), 4);
    // Leaving the conversation without a title must not use up the claim.
    talk::leave();
    EXPECT_TRUE(isClaimable(*first));

    const auto spared = drawTitleOffers(ChengHaoRare::初级).front();
    // Marking the other titles as special takes them out of the draw. One title then gives two
    // choices, so one choice is not a title.
    M_ChengHao::ForEachEntity([&](const Row<M_ChengHao>& title) { title->f_isspecil = title != spared; });
    claimGoal(first);
    EXPECT_EQ(talk::choices().size(), 2);
    talk::choose(spared->f_name);
    EXPECT_EQ(hero()->f_chenghao, spared->f_name);
    // No title can be drawn any more. The rung still finishes, as the ladder would otherwise be
    // stuck here.
    claimGoal(last);
    EXPECT_TRUE(last->f_isfinish);
}

TEST_F(Goals, ATitleOfAllAttributesRaisesAllFour)
{
    const auto title = drawableTitles(ChengHaoRare::高级).front();
    title->f_shuxingtype = ShuXingType::全部;
    // The sum may already hold other bonuses, so the gain is measured as a difference.
    const int before = hero()->f_genfu_plus;
    grantTitle(title);
    EXPECT_EQ(hero()->f_genfu_plus - before, title->f_value);
    EXPECT_EQ(titleBonus(ShuXingType::身法), title->f_value);
}

TEST_F(Goals, ATitleWonAgainAddsItsBonusAgainUnlessItIsToAddNothing)
{
    const auto title = drawableTitles(ChengHaoRare::中级).front();
    const auto bonus = [&] { return bonusOf(*hero(), title->f_shuxingtype); };
    // Regrant matters only for a title already owned: the first round asks to add nothing and
    // still gets the bonus, since the title is new.
    for (const auto& [owned, regrant, added] : {std::tuple{false, Regrant::addsNothing, true},
                                                {true, Regrant::addsNothing, false},
                                                {true, Regrant::addsAgain, true}}) {
        title->f_isget = owned;
        const int before = bonus();
        // The message is the same in all three rounds, even when no bonus is added.
        EXPECT_EQ(grantTitle(title, regrant), "获得称号「" + title->f_name + "」");
        EXPECT_EQ(bonus() - before, added ? title->f_value : 0) << owned;
        EXPECT_TRUE(title->f_isget);
    }
}

using GoalLadders = EconomyTest;

// Built on the plain fixture, because Goals would have deleted the very rows that are examined
// here.
TEST_F(GoalLadders, CommissionsAreAskedForOnlyIfTheyCanBeHad)
{
    const auto isEscort = [](const Row<M_MuBiao>& goal) { return goal->f_type == MuBiaoType::长风镖局; };
    EXPECT_EQ(std::ranges::any_of(currentGoals(), isEscort), GameQuest::hasKind(QuestType::运镖));
}

using Mail = EconomyTest;

TEST_F(Mail, AttachmentsAreCollectedOnceAndOnlyCollectedMailIsDeleted)
{
    const auto parcel = M_Mail::NewEntity();
    parcel->f_name = "Parcel";
    parcel->f_item1 = someItem(ItemType::茶类)->f_name;
    parcel->f_item1qty = 3;
    // An attachment that names no known item gives nothing, and it must not keep the tea from
    // being collected.
    parcel->f_item2 = "no such item";
    parcel->f_item2qty = 1;
    const auto note = M_Mail::NewEntity();
    note->f_name = "Note";

    GamePage::ShowYouJian();
    YouJianPage& page = *findScreen<YouJianPage>();
    // The note carries nothing and may go, while the parcel still holds its attachments and has to
    // stay.
    page.deleteAll();
    EXPECT_TRUE(note->f_isdelete);
    ASSERT_EQ(mailbox().front(), parcel);
    // Three attempts at the same parcel, singly and all together, must yield one stack of 3.
    page.getMail(0);
    page.getMail(0);
    page.getAll();
    ASSERT_EQ(heroItems().size(), 1u);
    EXPECT_EQ(heroItems().front()->f_qty, 3);
}

} // namespace
} // namespace liunian
