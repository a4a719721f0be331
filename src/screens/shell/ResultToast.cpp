#include "screens/shell/ResultToast.h"

#include "engine/Clock.h"
#include "engine/Stage.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

const Answer<posts::TheResultToast> toast([]() -> ResultLines* { return &overlay<ResultToast>(); });

} // namespace

ResultToast::ResultToast()
{
    ScreenStack* windows = stage().windows();
    m_windows = windows->count();
    connect(windows, &ScreenStack::countChanged, this, [this, windows] {
        if (std::exchange(m_windows, windows->count()) < m_windows)
            giveWayToPage();
    });
    // What was said in one scene is not carried over the next.
    connect(&stage(), &Stage::sceneEnding, this, &ResultToast::giveWayToPage);
}

void ResultToast::begin()
{
    if (m_isHold)
        return;
    m_lines.clear();
    m_isShown = m_isFresh = true;
    ++m_serial;
    Clock::cancelCallsOf(this);
    // The tap that posts the lines may itself open the page that they are about.
    scheduleOnce(this, 0.6f, [this] { m_isFresh = false; });
    scheduleOnce(this, seconds(), [this] {
        m_isHold = false;
        hide();
    });
    refresh();
}

void ResultToast::append(const QString& text, ResultType type)
{
    m_lines.append(QVariantMap{{"text", text}, {"tone", enumName(type)}});
    refresh();
}

void ResultToast::giveWayToPage()
{
    // Lines gathered from several steps, as after a fight, have been read as well by the time the player goes on.
    if (m_isShown && !m_isFresh) {
        m_isHold = false;
        hide();
    }
}

void ResultToast::hide()
{
    m_lines.clear();
    m_isShown = false;
    refresh();
}

} // namespace liunian
