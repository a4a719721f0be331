#include "tools/screens/ToolPage.h"

#include "engine/Clock.h"
#include "engine/rich_text.h"

namespace liunian {
namespace {

// The log file has the rest.
constexpr int mostLines = 200;

} // namespace

ToolPage::ToolPage() : m_listener([this](LogLevel, const QString& line) { append(line); }) {}

void ToolPage::append(const QString& line)
{
    if (isClosed())
        return;
    if (m_log.size() >= mostLines)
        m_log.removeFirst();
    m_log << literal(line);

    // A pass may log thousands of lines, which are shown once, when it has finished.
    if (!std::exchange(m_isNewsPending, true)) {
        scheduleOnce(this, 0, [this] {
            m_isNewsPending = false;
            emit logged();
        });
    }
}

} // namespace liunian
