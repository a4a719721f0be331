/*
 * Runs the yearly cycle of affairs against a life held in the tables: a draw makes affairs live,
 * the dialogue menu offers them, a return key decides them, and a year's end counts them down or
 * clears them. Wager is a kind made for these tests. It has to be registered before a draw can
 * bring it, and the registration lasts until it is removed by type. Since the registry and the
 * tables are shared, the fixture begins a life for each test and takes the wager out afterwards.
 */
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "economy/prices.h"
#include "encounters/affairs/AffairClass.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/stakes.h"
#include "engine/handlers.h"
#include "engine/rich_text.h"
#include "frame/EventResult.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "staging/lives.h"
#include "support/GameTest.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

// An affair that can be played: for three years the old instructor takes the hero's money on a bet.
class Wager : public AffairClass {
public:
    static constexpr auto type = AffairType(1000);

    // Refuses while a row of this kind exists, so a later draw cannot stage a second wager beside
    // an undecided one.
    bool cast() override { return !row(); }
    int weight() const override { return certain; }
    // The 3 is the years it may wait: the third year's end without a decision removes it.
    void stage() override { createRow("赌局", "有人设局。", 3)->f_missiontarget = instructorKey; }

    static Row<M_ShiJian> row()
    {
        return M_ShiJian::FindEntity([](const M_ShiJian& affair) { return affair.f_affairtype == type; });
    }

private:
    void meet(const Row<M_Npc>&, QuestDialogueInfo& info) const override { openConversation(info, "Wager"); }
    // Leaves a mark on the instructor that a test can read as proof that the stage was cleared.
    void clearStage() override { character()->f_isescape = true; }

    const Keys& keys() const override
    {
        static const Keys table{{"下注", &Wager::bet}};
        return table;
    }

    // Takes 500 and offers to undo it, then closes the affair. The undo gives back the money but
    // not the decision.
    void bet(QuestDialogueInfo& info)
    {
        Outcome outcome;
        outcome.loseGold(500);
        outcome.offerUndo(info);
        settle();
    }
};

class Affairs : public GameTest {
protected:
    Affairs() { beginLife(); }
    // The kind stays registered after the AffairKind in drawWithWager is gone. Left in, it could
    // turn up in the draws of later tests.
    ~Affairs() override { affairKinds().remove(Wager::type); }

    static void drawWithWager()
    {
        const AffairKind<Wager> kind(Wager::type);
        GameAffair::RandomAffair();
    }

    static bool isOffered()
    {
        return GameDialogue::collectMenu(M_Npc::GetEntity(instructorKey)).conversation == "Wager";
    }
};

TEST_F(Affairs, AYearDrawsThreeToSevenKindsAndItsEndRemovesThem)
{
    QSet<int> counts;
    for (int year = 0; year < 60; ++year) {
        GameAffair::RandomAffair();
        QSet<int> kinds;
        M_ShiJian::ForEachEntity([&](const M_ShiJian& row) { kinds << int(row.f_affairtype); });
        // As many distinct kinds as rows means that no kind was drawn twice in a year.
        EXPECT_EQ(kinds.size(), M_ShiJian::CountEntities());
        EXPECT_TRUE(GameQuest::hasKind(QuestType::运镖) || !kinds.contains(int(AffairType::镖局奖励)));
        // The treasure rumour comes every year, beside the draw.
        counts << M_ShiJian::CountEntities() - int(kinds.contains(int(AffairType::宝藏)));
        GameAffair::nextYear();
        EXPECT_EQ(M_ShiJian::CountEntities(), 0);
    }
    // Equality asks two things: no year fell outside three to seven, and every count between came
    // up, which is why the loop runs for 60 years.
    EXPECT_EQ(counts, QSet({3, 4, 5, 6, 7}));
}

TEST_F(Affairs, AModifierMovesItsOwnGoodsAsItsRumourSays)
{
    for (int year = 0; year < 40; ++year) {
        GameAffair::begin(AffairType::枪棒价格);
        GameAffair::begin(AffairType::采药数量);
        // The two are fetched as 0 and 1, in the order they began. That works on each pass because
        // nextYear has cleared the pair before.
        const Row<M_ShiJian> price = M_ShiJian::GetEntity(0);
        const Row<M_ShiJian> yield = M_ShiJian::GetEntity(1);

        const float factor = marketFactor(ItemType::枪);
        // A price either falls or rises clearly: the bounds leave out everything from 0.855 to
        // 1.295, so a factor near 1 fails.
        EXPECT_TRUE((factor > 0.605f && factor < 0.855f) || (factor > 1.295f && factor < 1.595f)) << factor;
        EXPECT_EQ(marketFactor(ItemType::棍), factor);
        EXPECT_EQ(marketFactor(ItemType::剑), 1.0f);
        EXPECT_EQ(toPlainText(price->f_detail), factor < 1 ? "各地枪棒价格暴跌。" : "各地枪棒价格暴涨。");
        EXPECT_EQ(yield->f_strparam1, "草药");
        EXPECT_EQ(toPlainText(yield->f_detail),
                  yield->f_intparam1 < 0 ? "今年各地采药点的草药数量下降。" : "今年各地采药点的草药数量提升。");

        // There is nothing to decide about a modifier, so a closing conversation must not finish
        // it; only the year's end does.
        GameAffair::ReceiveMsg(QuestMsg(closingMessage));
        EXPECT_FALSE(price->f_isfinish);
        GameAffair::nextYear();
        EXPECT_EQ(marketFactor(ItemType::枪), 1.0f);
    }
}

TEST_F(Affairs, OneLeftUndecidedWaitsThroughQuittingAndRunsOutWithItsYears)
{
    drawWithWager();
    GameAffair::ReceiveMsg(QuestMsg(closingMessage));
    quitAndContinue();
    EXPECT_TRUE(isOffered());

    // Of the three years two pass here, each followed by a draw that makes the waiting affair live
    // again. The nextYear after the loop is the third and removes it.
    for (int year = 0; year < 2; ++year) {
        GameAffair::nextYear();
        EXPECT_FALSE(isOffered()) << "nothing is live until the draw";
        GameAffair::RandomAffair();
        EXPECT_TRUE(isOffered());
    }
    GameAffair::nextYear();
    EXPECT_FALSE(Wager::row());
    EXPECT_TRUE(M_Npc::GetEntity(instructorKey)->f_isescape);
}

TEST_F(Affairs, AnOutcomeOfAnotherLifeDoesNotEndTheAffairOfThisOne)
{
    drawWithWager();
    GameAffair::ReceiveMsg(QuestMsg("下注"));
    // The bet is settled but its conversation has not closed. Reset must drop that pending end, or
    // the closing message would finish the affair.
    GameAffair::Reset();
    GameAffair::ReceiveMsg(QuestMsg(closingMessage));
    EXPECT_TRUE(isOffered());
}

TEST_F(Affairs, TheUndoRestoresTheLossAndStillEndsTheAffair)
{
    drawWithWager();
    GameAffair::ReceiveMsg(QuestMsg("下注"));
    EXPECT_EQ(hero()->f_gold, 49'500);
    EXPECT_TRUE(DB::canUndo());

    GameAffair::CancelResult();
    EXPECT_EQ(hero()->f_gold, 50'000);
    EXPECT_TRUE(Wager::row()->f_isfinish);
    EXPECT_FALSE(isOffered());
    EXPECT_FALSE(DB::canUndo());
    // A finished affair goes at the next year's end, though its three years are not over.
    GameAffair::nextYear();
    EXPECT_FALSE(Wager::row());
}

// The steps that scripts find are kept from one reading of them to the next, so a kind that comes or goes must reach
// them at once.
TEST_F(Affairs, TheStepsOfAConversationFollowTheKindsThatDeclareThem)
{
    class Declaring : public Wager {
        KindScript script() const override { return {.conversations = {"Wager"}, .steps = {{"下注", 1}, {"认输", 2}}}; }
    };
    // A type of its own, because the fixture removes only Wager's; this test removes it by hand.
    constexpr auto type = AffairType(1001);
    const QList<std::pair<QString, int>> declared{{"下注", 1}, {"认输", 2}};
    EXPECT_TRUE(StepNames::of("Wager").isEmpty());
    {
        const AffairKind<Declaring> kind(type);
        EXPECT_EQ(StepNames::of("Wager"), declared);
        // Asked twice, so that the kept reading is checked as well as the first.
        EXPECT_EQ(StepNames::of("Wager"), declared);
    }
    affairKinds().remove(type);
    EXPECT_TRUE(StepNames::of("Wager").isEmpty());
}

} // namespace
} // namespace liunian
