/*
 * Checks when the lines of a result toast stay in view and when they give way to a window, a page
 * or a new scene. The clock is moved by hand, because the same window that leaves fresh lines
 * alone clears them once a second has passed.
 */
#include "engine/Clock.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "screens/shell/HelpWindow.h"
#include "screens/shell/LoadScene.h"
#include "screens/shell/ResultToast.h"
#include "shell/GamePage.h"
#include "staging/lives.h"
#include "support/GameTest.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class ResultLines : public GameTest {
protected:
    ResultLines() { beginLife(); }

    // Counts lines, not toasts: the two steps of tellOutcome make 2.
    static qsizetype shown() { return overlay<ResultToast>().lines().size(); }

    // As the return from a fight tells its outcome: the lines of several steps in one held toast.
    static void tellOutcome()
    {
        GameResult::Begin(true);
        GameResult::Append("战胜了山贼", ResultType::GOOD);
        GameResult::Begin();
        GameResult::Append("武学经验 +120", ResultType::GOOD);
    }
};

TEST_F(ResultLines, AFightsLinesStayForWhatTheyTellOfAndGiveWayToWhatThePlayerOpensNext)
{
    tellOutcome();
    GameWindow::Show<HelpWindow>(HelpType::武功);
    // Only a tenth of a second after the outcome, the window still counts as part of it.
    Clock::advance(0.1f);
    EXPECT_EQ(shown(), 2) << "a window that the outcome itself opens leaves its lines in view";
    findScreen<HelpWindow>()->dismiss();

    Clock::advance(1);
    GameWindow::Show<HelpWindow>(HelpType::武功);
    Clock::advance(0);
    EXPECT_EQ(shown(), 0) << "the lines of a fight lie over the next window";
    findScreen<HelpWindow>()->dismiss();

    // The count must be 1, not 3: the old lines are gone and the new one is not kept waiting.
    GameResult::Post("银两 +1", ResultType::GOOD);
    EXPECT_EQ(shown(), 1) << "the toast that gave way still holds back the next one";

    Clock::advance(1);
    GamePage::ShowXingNang();
    EXPECT_EQ(shown(), 0);
}

TEST_F(ResultLines, AreNotCarriedIntoTheNextScene)
{
    tellOutcome();
    Clock::advance(1);
    LoadScene::LoadAtOnce(Scene::MainScene);
    Clock::advance(0);
    EXPECT_EQ(shown(), 0);
}

} // namespace
} // namespace liunian
