/*
 * Drives a tutorial as a list of steps, each asked for its page only when its turn comes. begin()
 * loads the steps, present() finds the next page, turnPage() drops it and schedules present()
 * again, and finish() runs the ending once no step is left. A non-empty m_steps is what counts as
 * running, even while a conversation hides the overlay. The GameTutor functions at the end are the
 * way in for other code.
 */
#include "screens/shell/TutorOverlay.h"

#include "dialogue/GameDialogue.h"
#include "engine/Clock.h"
#include "engine/ConversationRunner.h"
#include "engine/Stage.h"
#include "frame/GameResult.h"
#include "frame/posts.h"
#include "life/ZhuJue.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "shell/tutorial_endings.h"
#include "tables/schema/characters.h"
#include "year/year.h"

namespace liunian {
namespace {

// A page that waits for the game turns by itself after this many seconds, should the game never get there.
constexpr float longestWait = 12;

} // namespace

TutorOverlay::TutorOverlay()
{
    // A conversation's end brings the tutorial back by this signal, as present() gives up without
    // a retry while one is showing.
    connect(&conversations(), &ConversationRunner::changed, this, [this] {
        if (!isRunning())
            return;
        refresh();
        presentSoon();
    });
    connect(&m_finger, &TutorBattlePoint::moved, this, &TutorOverlay::fingerChanged);
    connect(&m_finger, &TutorBattlePoint::stopped, this, &Screen::refresh);
    // Whatever the pages point at goes with its scene.
    connect(&stage(), &Stage::sceneEnding, this, &TutorOverlay::abandon);
}

void TutorOverlay::begin(TutorListen topic)
{
    // A tutorial still running is dropped here without its ending.
    abandon();
    m_listen = topic;
    m_steps = stepsOf(topic);
    const Row<M_Npc> teacher = teacherOf(topic);
    m_teacher = {{"name", teacher ? fullName(teacher) : QString()},
                 {"portrait", teacher ? portraitOf(*teacher) : QString()}};
    refresh();
    presentSoon();
}

void TutorOverlay::turnPage()
{
    // The flag stays set until present() runs, so further calls from the same tap are ignored.
    if (!isRunning() || std::exchange(m_hasJustTurned, true))
        return;
    // Ends a drag that the demonstration still holds, before the next page can begin another.
    m_finger.lift();
    // Drops the old page's time limit, which would otherwise turn the page after it.
    Clock::cancelCallsOf(this);
    // A repeating page keeps its index, so the same step is asked again. If no page is up yet, the
    // step still to come is passed over.
    if (!m_page || !m_page->repeats)
        ++m_index;
    m_page.reset();
    refresh();
    presentSoon();
}

// Never at once: the tap that turns a page has yet to do its own work, on which the next page depends.
void TutorOverlay::presentSoon(float seconds)
{
    scheduleOnce(this, seconds, [this] { present(); });
}

void TutorOverlay::present()
{
    m_hasJustTurned = false;
    if (!isRunning() || m_page || GameDialogue::isShowing())
        return;
    // No signal is listened to for the end of the year's turning, so it is asked for every 0.1
    // seconds.
    if (ZhuJue::isTurningYear()) {
        refresh();
        presentSoon(0.1f);
        return;
    }

    // A step that gives no page is passed over. If steps 0 and 1 give none and step 2 does,
    // m_index stops at 2.
    while (m_index < m_steps.size() && !(m_page = m_steps[m_index]()))
        ++m_index;
    if (m_page)
        showPage();
    else
        finish();
}

void TutorOverlay::showPage()
{
    // Started before the refresh, so that the view finds the finger moving and the next button
    // withheld.
    if (m_page->gesture)
        m_finger.play(*m_page->gesture);
    if (m_page->turn == TutorPage::Turn::Game)
        scheduleOnce(this, longestWait, [this] { turnPage(); });
    refresh();
}

void TutorOverlay::finish()
{
    if (!isRunning())
        return;
    // Cleared before the ending runs, so that a tutorial started by the ending is not wiped out.
    // m_listen survives this.
    abandon();
    tutorFinish(m_listen);
}

void TutorOverlay::abandon()
{
    m_finger.stop();
    Clock::cancelCallsOf(this);
    m_steps.clear();
    m_index = 0;
    m_page.reset();
    m_hasJustTurned = false;
    refresh();
}

bool TutorOverlay::isShown() const
{
    return isRunning() && !GameDialogue::isShowing() && !ZhuJue::isTurningYear();
}

QString TutorOverlay::awaitedControl() const
{
    // Nothing is awaited while the finger moves or the game itself is to turn the page, and next()
    // does nothing then.
    if (!isShown() || !m_page || m_page->turn == TutorPage::Turn::Game || m_finger.isMoving())
        return {};
    return m_page->turn == TutorPage::Turn::Target ? m_page->target : "tutor.next";
}

QVariantMap TutorOverlay::pageForView() const
{
    // Between pages an empty one that waits for the game is shown, so neither a tap nor the button
    // is offered.
    const TutorPage page = m_page.value_or(TutorPage{.turn = TutorPage::Turn::Game});
    return {{"words", page.words},
            {"target", page.target},
            {"awaitsTap", page.turn == TutorPage::Turn::Target},
            {"isDemonstration", page.gesture.has_value()},
            {"hasNextButton", page.turn == TutorPage::Turn::NextButton && !m_finger.isMoving()}};
}

QVariantMap TutorOverlay::finger() const
{
    return {{"isDown", m_finger.isDown()}, {"position", m_finger.position()}};
}

void TutorOverlay::next()
{
    if (awaitedControl().isEmpty())
        return;
    // The result lines have been read by now, and might lie over the next spotlight.
    GameResult::End();
    turnPage();
}

void TutorOverlay::skip()
{
    // The player can skip only what is visible. GameTutor::Skip() calls finish() directly and
    // works while the overlay is hidden too.
    if (isShown())
        finish();
}

void GameTutor::StartTutor(TutorListen listen)
{
    overlay<TutorOverlay>().begin(listen);
}

void GameTutor::Next()
{
    // Only StartTutor() goes through overlay(). The others look for the screen and do nothing, or
    // report nothing, without one.
    if (auto* tutor = findScreen<TutorOverlay>())
        tutor->turnPage();
}

void GameTutor::Skip()
{
    if (auto* tutor = findScreen<TutorOverlay>())
        tutor->finish();
}

bool GameTutor::isShowing()
{
    const auto* tutor = findScreen<TutorOverlay>();
    return tutor && tutor->isRunning();
}

QString GameTutor::awaitedControl()
{
    const auto* tutor = findScreen<TutorOverlay>();
    return tutor ? tutor->awaitedControl() : QString();
}

namespace {
const Answer<posts::StartTutorial> tutorials(GameTutor::StartTutor);
const Answer<posts::NextTutorialStep> tutorialSteps(GameTutor::Next);
} // namespace

} // namespace liunian
