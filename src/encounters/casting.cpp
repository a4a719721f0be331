/*
 * Joins the draw to the staging through one flag, set by weighing and cleared by taking.
 */
#include "encounters/casting.h"

#include "engine/log.h"

#include <algorithm>
#include <utility>

namespace liunian {

int Casting::weighCast(const QString& kind)
{
    m_isCast = cast();
    if (!m_isCast)
        return 0;
    const int found = weight();
    if (found <= 0)
        logError(kind + " has a cast and weighs " + QString::number(found));
    return std::max(found, 0);
}

bool Casting::takeCast(const QString& kind)
{
    // After a weighing the first call uses that cast; a second call casts anew.
    return std::exchange(m_isCast, false) || weighCast(kind) > 0;
}

} // namespace liunian
