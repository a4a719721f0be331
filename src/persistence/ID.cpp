/*
 * Joins clock ticks and a cycling counter into text; create() draws every name from one sequence,
 * so that its calls share the last ticks and counter.
 */
#include "persistence/ID.h"

#include <algorithm>
#include <chrono>

namespace liunian::ID {
namespace {

constexpr int counterBase = 9000;
constexpr int counterPeriod = 1000;

std::int64_t fileTimeNow()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::chrono::seconds from1601To1970{11'644'473'600};
    const auto since1970 = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return (since1970 + from1601To1970).count();
}

} // namespace

QString Sequence::next(std::int64_t now)
{
    m_counter = (m_counter + 1) % counterPeriod;
    // When the counter comes round the time must move on, whatever the clock says.
    m_ticks = std::max(now, m_counter == 0 ? m_ticks + 1 : m_ticks);
    // Ticks 500 with counter 999 give 5009999; if the clock stands still, the next name is
    // 5019000.
    return QString::number(m_ticks) + QString::number(counterBase + m_counter);
}

QString create()
{
    static Sequence sequence;
    return sequence.next(fileTimeNow());
}

} // namespace liunian::ID
