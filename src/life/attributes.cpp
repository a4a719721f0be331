/*
 * Cuts attributes down to the ceiling and deals the excess out at random, one point at a time.
 */
#include "life/attributes.h"

#include "engine/random.h"

#include <algorithm>

namespace liunian {

void spreadOverflow(std::array<int, 4>& values)
{
    int overflow = 0;
    std::vector<int*> open;
    for (int& value : values) {
        overflow += std::max(0, value - attributeCeiling);
        value = std::min(value, attributeCeiling);
        if (value < attributeCeiling)
            open.push_back(&value);
    }
    for (; overflow > 0 && !open.empty(); --overflow) {
        int* value = pick(open);
        // A value that becomes full leaves the draw, so none passes the ceiling.
        if (++*value == attributeCeiling)
            std::erase(open, value);
    }
}

} // namespace liunian
