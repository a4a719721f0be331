/*
 * Tests the five events that can lead to a fight, from their weights to the state they leave. A
 * test either plays the conversation and its fight, or begins the event and sends it the outcome
 * with ReceiveMsg, which skips the fight. An event can offer to undo its losses, so several tests
 * compare the hero, the wounds and the number of characters before and after. The last test covers
 * the rule for young heroes.
 */
#include "dialogue/GameDialogue.h"
#include "encounters/events/EventClass.h"
#include "encounters/events/GameEvent.h"
#include "engine/Clock.h"
#include "engine/ConversationRunner.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

class FightEvents : public GameTest {
protected:
    // A famous villain with an enemy, for whom all five can happen.
    void beginNotoriousLife(bool hasAdverts = false)
    {
        beginLife({.age = 25, .hasAdverts = hasAdverts});
        hero()->f_gongli = 6000;
        hero()->f_xiayi = -50;
        hero()->f_mingsheng = 100;
        enemy()->f_qinmidu = -250;
        enemy()->f_gold = 100;
    }

    // Looks the row up by key at each call, so that tests do not hold on to one across an undo.
    static Row<M_Npc> enemy() { return M_Npc::GetEntity("卓青衫"); }
    // Makes the event only to ask its weight; it is not begun.
    static int weightOf(Events kind) { return eventKinds().make(kind)->GetPercent(); }
};

TEST_F(FightEvents, WeightsFollowTheHerosRepute)
{
    beginNotoriousLife();
    EXPECT_EQ(weightOf(Events::抓捕), 55);
    EXPECT_EQ(weightOf(Events::杀手), 75);
    EXPECT_EQ(weightOf(Events::劝诫), 50);
    EXPECT_EQ(weightOf(Events::挑战), 50);
    EXPECT_EQ(weightOf(Events::报仇), 40);

    // The changes below add up and are not reset: the sect rules out 劝诫, and holding all titles
    // rules out 挑战.
    hero()->f_menpai = MenPai::少林寺;
    EXPECT_EQ(weightOf(Events::劝诫), 0);
    M_ChengHao::ForEachEntity([](M_ChengHao& title) { title.f_isget = true; });
    EXPECT_EQ(weightOf(Events::挑战), 0);

    hero()->f_gongli = 10'000'000;
    for (const Events kind : {Events::抓捕, Events::杀手, Events::报仇})
        EXPECT_EQ(weightOf(kind), 0) << "nobody is a match for the hero";
}

struct Story {
    Events kind;
    const char* fightChoice;
};

// GoogleTest finds this by the type's namespace and uses it to show the parameter when a case
// fails.
void PrintTo(const Story& story, std::ostream* out)
{
    *out << enumName(story.kind).toStdString() << " " << story.fightChoice;
}

class EveryFightEvent : public FightEvents, public testing::WithParamInterface<std::tuple<Story, bool>> {};

TEST_P(EveryFightEvent, PlaysToItsEndResumesTheYearAndLeavesNobodyBehind)
{
    const auto& [story, isWin] = GetParam();
    beginNotoriousLife();
    const int characters = M_Npc::CountEntities();

    GameEvent::begin(story.kind);
    talk::choose(story.fightChoice);
    isWin ? fights::win() : fights::lose();
    EXPECT_TRUE(talk::results().contains(isWin ? "击败了" : "败给了"));
    // The event's step tells the outcome: 1 after a win, 2 after a defeat.
    EXPECT_EQ(GameDialogue::variable("step"), isWin ? 1 : 2);
    // Takes the last choice until the event ends. The second condition stops the loop when no
    // conversation is open to choose from, and the checks below then report an event that is still
    // there.
    while (GameEvent::HasEvent() && GameDialogue::isShowing())
        conversations().choose(int(talk::choices().size()) - 1);

    EXPECT_FALSE(GameEvent::HasEvent());
    EXPECT_FALSE(DB::canUndo());
    EXPECT_EQ(M_Npc::CountEntities(), characters);
    EXPECT_TRUE(GameWindow::isShowing() || GameDialogue::isShowing()) << "the year's chain goes on";
}

// Five stories, each won and lost, make ten cases.
INSTANTIATE_TEST_SUITE_P(, EveryFightEvent,
                         testing::Combine(testing::Values(Story{Events::抓捕, "凭你"}, Story{Events::杀手, "动手"},
                                                          Story{Events::劝诫, "让路"}, Story{Events::挑战, "赐教"},
                                                          Story{Events::报仇, "一起上"}),
                                          testing::Bool()));

TEST_F(FightEvents, TheUndoTakesBackTheLossesButNotWhatCameBeforeThem)
{
    beginNotoriousLife();
    GameEvent::begin(Events::报仇);
    GameEvent::ReceiveMsg(EventMsg("报仇战斗", false));
    // The loss of 1400 is the 1贯400文 named in the results below, at 1000文 to the 贯.
    EXPECT_EQ(hero()->f_gold, 50'000 - 1400);
    EXPECT_EQ(M_ShangBing::CountEntities(), 1);

    GameEvent::CancelResult();
    EXPECT_EQ(hero()->f_gold, 50'000);
    EXPECT_EQ(M_ShangBing::CountEntities(), 0);
    // The enmity was set to -250 and is still eased by 100 after the undo, so the undo point lies
    // after that change and before the losses.
    EXPECT_EQ(enemy()->f_qinmidu, -150);
    EXPECT_TRUE(talk::results().startsWith("成功消除了以下影响：\n失去了 1贯400文"));
    EXPECT_FALSE(talk::results().contains("败给了"));
    EXPECT_FALSE(GameEvent::HasEvent());
}

TEST_F(FightEvents, AStrangerIsRemovedEvenAfterTheUndoHasReplacedItsRow)
{
    beginNotoriousLife(true);
    // Work that is already waiting is run before the counts are taken, so that it cannot shift
    // them later.
    Clock::drain();
    const int characters = M_Npc::CountEntities();
    // The stranger brings martial arts of its own, and rows of those must not outlive it.
    const int arts = M_JSWugong::CountEntities();
    GameEvent::begin(Events::挑战);
    talk::choose("恕不奉陪");
    EXPECT_EQ(hero()->f_mingsheng, 82);

    // Takes the offered undo. Its effect is looked for only after the clock has been drained.
    talk::choose("设法挽回");
    Clock::drain();
    EXPECT_FALSE(GameEvent::HasEvent());
    EXPECT_EQ(hero()->f_mingsheng, 100);
    EXPECT_EQ(M_Npc::CountEntities(), characters);
    EXPECT_EQ(M_JSWugong::CountEntities(), arts);
}

TEST_F(FightEvents, OutcomesChangeTitleFameChivalryAndActionPoints)
{
    beginNotoriousLife();
    GameEvent::begin(Events::挑战);
    GameEvent::ReceiveMsg(EventMsg("挑战战斗", true));
    EXPECT_EQ(hero()->f_chenghao, GameDialogue::variable("chenghao").toString());
    GameEvent::begin(Events::挑战);
    GameEvent::ReceiveMsg(EventMsg("挑战战斗", false));
    EXPECT_EQ(hero()->f_mingsheng, 68);

    // Starts just above the lower bound, so the fall is cut off at -100. Heeding the advice
    // afterwards adds 50, from -100 to -50.
    hero()->f_xiayi = -95;
    GameEvent::begin(Events::劝诫);
    GameEvent::ReceiveMsg(EventMsg("不听劝战斗", true));
    EXPECT_EQ(hero()->f_xiayi, -100);
    GameEvent::begin(Events::劝诫);
    talk::choose("大师说得是");
    EXPECT_EQ(hero()->f_xiayi, -50);

    GameEvent::begin(Events::抓捕);
    talk::choose("束手就擒");
    talk::listen();
    EXPECT_EQ(hero()->f_xingdongli, 4);
}

TEST_F(FightEvents, YouthIsShelteredButForTheLessonAtNineteen)
{
    beginLife({.age = 20});
    // Far above a sure hit, so the refusal at 20 cannot be put down to bad luck.
    hero()->f_event_percent = 1000;
    EXPECT_FALSE(GameEvent::RandomEvent());

    hero()->f_old = 19;
    ASSERT_TRUE(GameEvent::RandomEvent());
    // A drawn event would have lowered the chance. That it stays at 1000 shows the lesson comes
    // without a draw.
    EXPECT_EQ(hero()->f_event_percent, 1000);
    talk::choose("仔细看着");
    // The lesson holds two fights: the choice after the first win opens the second.
    fights::win();
    talk::choose("得罪了");
    fights::lose();
    talk::listen();
    EXPECT_FALSE(GameEvent::HasEvent());
    EXPECT_EQ(conversations().title(), "MenPaiRenWu");
}

} // namespace
} // namespace liunian
