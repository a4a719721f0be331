// Conversions from float to int. The game's formulas are single precision and depend on these rules at their edges.
#pragma once

#include <algorithm>
#include <cmath>

namespace liunian {

// Cuts toward zero. Values beyond the range of int saturate, and NaN gives 0.
inline int truncateToInt(float value)
{
    constexpr float largest = 2147483520.0f;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -largest, largest));
}

// The nearest integer; a half goes to the even neighbour (2.5 gives 2, 3.5 gives 4).
inline int roundToInt(float value)
{
    return truncateToInt(std::nearbyint(value));
}

inline int floorToInt(float value)
{
    return truncateToInt(std::floor(value));
}

inline int ceilToInt(float value)
{
    return truncateToInt(std::ceil(value));
}

} // namespace liunian
