/*
 * Sits the yearly exams as a player does: talk to the examiner, read the question from the
 * dialogue's variables, choose an answer and leave. The right answer is looked up in the question
 * bank by the text shown, so the tests hold for whichever question comes. An answer sets the step
 * at once, 1 for right and 2 for wrong, while the affair is checked as finished after the
 * conversation has been left.
 */
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/AffairClass.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/affairs/exams/exam_bank.h"
#include "encounters/stakes.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"

namespace liunian {
namespace {

class Exams : public GameTest {
protected:
    Exams() { beginLife(); }

    static Row<M_ShiJian> rowOf(AffairType type)
    {
        return M_ShiJian::FindEntity([=](const M_ShiJian& row) { return row.f_affairtype == type; });
    }

    // Talks to the examiner, and returns the right answer of the question shown.
    static QString sitExam(AffairType type)
    {
        // Begins an exam only if none is waiting, so a second call resumes the same one. EXPECT is
        // used because ASSERT returns void and cannot stand in a function with a result.
        if (!rowOf(type)) {
            EXPECT_TRUE(GameAffair::begin(type));
        }
        GameDialogue::TalkTo(M_Npc::GetEntity(rowOf(type)->f_missiontarget));
        talk::listen();
        const QString shown = GameDialogue::variable("timu").toString();
        for (const EventTiMu& question : examBank(enumName(type))) {
            if (question.Q == shown)
                return question.RA;
        }
        // Marks the test as failed but does not stop it; the caller goes on with an empty answer.
        ADD_FAILURE() << "no such question";
        return {};
    }

    // Counts by the name the player sees, since that is what the question announces, and adds up
    // quantities over the stacks in the bag.
    static int heroCount(const QString& chnname)
    {
        int count = 0;
        for (const Row<M_XingNang>& item : heroItems()) {
            if (M_GItem::GetEntity(item->f_daojuname)->f_chnname == chnname)
                count += item->f_qty;
        }
        return count;
    }
};

TEST_F(Exams, WeightsFollowTheCollectionOrTheCultivation)
{
    const Row<M_GItem> score = M_GItem::FindEntity([](const M_GItem& item) { return item.f_type == ItemType::琴谱; });
    int held = 0;
    for (const auto& [total, weight] : std::vector<std::pair<int, int>>{{0, 1}, {3, 2}, {6, 3}, {11, 4}, {21, 5}}) {
        // Adds only the difference to reach the total: from 6 to 11 it is 5 more. The first pass
        // adds 0 and must leave the bag as it was.
        AddToXingNang(score, heroKey, total - held);
        held = total;
        EXPECT_EQ(makeAffair(AffairType::考琴)->GetPetcent(), weight) << total;
    }
    // The second step comes just above 20: 20 still weighs 1 and 21 weighs 2. Between 60 and 100
    // the weight stays at 3.
    for (const auto& [cultivation, weight] :
         std::vector<std::pair<int, int>>{{0, 1}, {20, 1}, {21, 2}, {60, 3}, {100, 3}}) {
        hero()->f_wuxuexiuwei = cultivation;
        EXPECT_EQ(makeAffair(AffairType::考武)->GetPetcent(), weight) << cultivation;
    }
}

TEST_F(Exams, TheRightAnswerIsNeverShownLast)
{
    for (int talk = 0; talk < 60; ++talk) {
        const QString right = sitExam(AffairType::考琴);
        const QStringList choices = talk::choices();
        // The last choice is to think it over; the one before it is the last answer.
        EXPECT_NE(choices.at(choices.size() - 2), right);
        // Thinking it over leaves the exam undecided, so the next pass talks to the same examiner.
        talk::choose("容我想想");
        talk::leave();
    }
}

TEST_F(Exams, ARightAnswerGrantsTheItemNamedWithTheQuestion)
{
    const QString right = sitExam(AffairType::考茶);
    const QString announced = GameDialogue::variable("itemname").toString();
    ASSERT_FALSE(announced.isEmpty());
    // The announced item may already be in the bag, so the grant is measured as one more.
    const int before = heroCount(announced);
    talk::choose(right);
    talk::listen();
    EXPECT_EQ(GameDialogue::variable("step").toInt(), 1);
    EXPECT_EQ(heroCount(announced), before + 1);
    talk::leave();
    EXPECT_TRUE(rowOf(AffairType::考茶)->f_isfinish);
}

TEST_F(Exams, AWrongAnswerEndsTheExamAndALaterKeyIsNotJudged)
{
    // Counted before the examiner arrives, to show at the end that the year's end takes the
    // examiner away again.
    const int characters = M_Npc::CountEntities();
    const QString right = sitExam(AffairType::考武);
    const int pieces = int(heroItems().size());
    QString wrong;
    for (const QString& choice : talk::choices()) {
        if (choice != right && choice != "容我想想")
            wrong = choice;
    }
    talk::choose(wrong);
    talk::listen();
    EXPECT_EQ(GameDialogue::variable("step").toInt(), 2);
    // One of the four slots may hold the right answer. Sending them all after the wrong one must
    // grant nothing.
    for (int slot = 1; slot <= 4; ++slot)
        GameAffair::ReceiveMsg(QuestMsg("考武答案" + QString::number(slot)));
    EXPECT_EQ(int(heroItems().size()), pieces);
    talk::leave();
    EXPECT_TRUE(rowOf(AffairType::考武)->f_isfinish);
    GameAffair::nextYear();
    EXPECT_EQ(M_Npc::CountEntities(), characters + 0);
}

TEST_F(Exams, AnExamLeftUnansweredWaitsThroughQuittingAndAnEmptySlotIsNoAnswer)
{
    sitExam(AffairType::考棋);
    talk::choose("容我想想");
    talk::leave();
    quitAndContinue();
    const QString right = sitExam(AffairType::考棋);
    // Some questions have only three answers. For those, the key of the empty fourth slot must
    // count as no answer, and closing must leave the exam open.
    if (GameDialogue::variable("daan4").toString().isEmpty()) {
        GameAffair::ReceiveMsg(QuestMsg("考棋答案4"));
        GameAffair::ReceiveMsg(QuestMsg(closingMessage));
        EXPECT_FALSE(rowOf(AffairType::考棋)->f_isfinish);
    }
    talk::choose(right);
    talk::leave();
    EXPECT_TRUE(rowOf(AffairType::考棋)->f_isfinish);
}

} // namespace
} // namespace liunian
