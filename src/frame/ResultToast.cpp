/*
 * Gathers the lines of one toast and times its end; a held toast ignores begin(), so its lines and
 * its running timer stay.
 */
#include "frame/ResultToast.h"

#include "engine/Clock.h"

namespace liunian {

void ResultToast::begin()
{
    if (m_isHold)
        return;
    m_lines.clear();
    m_isShown = true;
    ++m_serial;
    // Otherwise the previous toast's timer would hide this one early.
    Clock::cancelCallsOf(this);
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

void ResultToast::hide()
{
    m_lines.clear();
    m_isShown = false;
    refresh();
}

} // namespace liunian
