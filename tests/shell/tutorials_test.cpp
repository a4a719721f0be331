/*
 * Plays the tutorials as a pupil would, by following the control each page waits for, and checks
 * where they lead and what they leave behind. A test stages a life, starts a topic or lets the
 * game start one, then taps, skips or talks its way on. Topic flags on the option row tell which
 * tutorials have reached their ending.
 */
#include "dialogue/GameDialogue.h"
#include "economy/item_use.h"
#include "encounters/events/GameEvent.h"
#include "engine/Clock.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "screens/battle/BattleScene.h"
#include "screens/shell/GameTutor.h"
#include "screens/shell/HelpWindow.h"
#include "screens/shell/LoadScene.h"
#include "shell/GamePage.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "staging/tutorials.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "year/year.h"

namespace liunian {
namespace {

class Tutorials : public GameTest {
protected:
    static void start(TutorListen topic)
    {
        GameTutor::StartTutor(topic);
        // Moving the clock by nothing runs what is already due, so the first page is up when the
        // test goes on.
        Clock::advance(0);
    }
};

TEST_F(Tutorials, SkippingTrainingStillHandsOverToTheInstructor)
{
    beginLife({.age = 11, .sect = MenPai::江湖});
    option()->f_diffcult = Difficult::简单;
    start(TutorListen::练功);
    // The skip is made from another page, so that the return to the hero's page is seen to be the
    // tutorial's work.
    GamePage::ShowHuoDong(HuoDongType::活动);
    GameTutor::Skip();

    EXPECT_FALSE(GameTutor::isShowing());
    EXPECT_TRUE(GamePage::isShowingZhuJue());
    EXPECT_TRUE(GameDialogue::isShowing());
    EXPECT_EQ(GameDialogue::variable("gongli"), 350);
}

TEST_F(Tutorials, OneTapTurnsOnePageAndAReplacedTutorialHasNoEnding)
{
    beginLife({.rank = DiWei::掌门});
    sectInfo()->f_lv = 4;
    start(TutorListen::铭刻);
    // Starting a second topic replaces the first, whose flag must therefore still be false at the
    // end.
    start(TutorListen::闭关);
    tutorial::press("hero.activity");
    // The press and this call come before the clock moves, and together they may turn only one
    // page.
    GameTutor::Next();
    Clock::advance(0);
    EXPECT_EQ(GameTutor::awaitedControl(), "activity.闭关");

    tutorial::follow();
    EXPECT_TRUE(option()->f_biguan_tutor);
    EXPECT_FALSE(option()->f_mingke_tutor);
    EXPECT_TRUE(findScreen<HelpWindow>());
}

TEST_F(Tutorials, EndsWithItsScene)
{
    beginLife();
    start(TutorListen::赚钱);
    LoadScene::LoadAtOnce(Scene::MainScene);
    Clock::advance(0);
    EXPECT_FALSE(GameTutor::isShowing());
}

TEST_F(Tutorials, AHeroWithAnEmptyBagIsNotAskedForTheImpossible)
{
    beginLife({.age = 14});
    for (const Row<M_XingNang>& item : heroItems())
        item.Delete();
    start(TutorListen::行囊);
    // With no item to tap, the tutorial must still reach an end instead of waiting for one.
    tutorial::follow();
    EXPECT_FALSE(GameTutor::isShowing());
}

TEST_F(Tutorials, TheTeacherStrikesAndTheLessonGoesOnInTheMainScene)
{
    beginLife({.age = 19});
    GameEvent::RandomEvent();
    talk::leave();
    // Runs until a page waits for a control, or until the clock has nothing left to do; the check
    // for the battle scene then catches a lesson that never came.
    while (GameTutor::awaitedControl().isEmpty() && Clock::step()) {
    }
    ASSERT_TRUE(findScreen<BattleScene>());

    bool hasStruck = false;
    BattleContent& board = findScreen<BattleScene>()->board();
    // Connected before the tutorial is followed, as the blow falls during it and would otherwise
    // be missed.
    QObject::connect(&board, &BattleContent::blowChanged, [&] { hasStruck = true; });
    tutorial::follow();
    Clock::drain();
    EXPECT_TRUE(hasStruck);
    EXPECT_EQ(GameDialogue::variable("step"), 1) << "the lesson goes on after the demonstration";
}

// The parameter is the sect that the pupil joins.
class SectTutorials : public Tutorials, public testing::WithParamInterface<MenPai> {};

TEST_P(SectTutorials, ANewPupilIsArmedTaughtAndLedThroughTheFirstChore)
{
    beginLife({.age = 13, .sect = MenPai::江湖, .attributes = 120});
    ZhuJue::SelectMenPai(GetParam());
    talk::leave();
    tutorial::follow();
    talk::leave();
    EXPECT_FALSE(hero()->f_fj_uid.isEmpty());
    EXPECT_FALSE(heroArts().empty());
    // A manual that could still be used now would have no reasons against it; the lesson must have
    // had the hero read those.
    EXPECT_TRUE(std::ranges::none_of(heroItems(), [](const Row<M_XingNang>& item) {
        return item->f_type == ItemType::秘笈 && reasonsNotToUse(*item).isEmpty();
    })) << "the lesson leaves a manual of the sect's gift unread";

    // The age is set by hand in place of playing two years.
    hero()->f_old = 15;
    ZhuJue::SelectMenPaiRenWu();
    talk::leave();
    tutorial::follow();
    talk::choose("打扫");
    // Only the first line is compared, as that is where the two sweeps must differ.
    const QString firstSweep = talk::listen().section('\n', 0, 0);
    talk::choose("打扫");
    EXPECT_NE(talk::listen().section('\n', 0, 0), firstSweep) << "the second sweep reads as the first";
    talk::leave();
    tutorial::follow();
    talk::choose("门派任务");
    talk::choose("幸不辱命");
    talk::leave();
    Clock::advance(0);
    EXPECT_EQ(GameTutor::awaitedControl(), "tutor.next");
    // The contribution is paid when the chore is reported, not for the sweeping as such.
    EXPECT_EQ(hero()->f_gongxian, 20);
}

// Each sect runs as a test of its own in a fresh fixture, so one that fails does not stop the
// rest.
INSTANTIATE_TEST_SUITE_P(EverySect, SectTutorials,
                         testing::Values(MenPai::少林寺, MenPai::武当派, MenPai::丐帮, MenPai::逍遥派, MenPai::古墓派,
                                         MenPai::日月神教, MenPai::五毒教));

} // namespace
} // namespace liunian
