// Lots drawn without replacement, so that a generator spreads its results evenly.
#pragma once

#include "engine/random.h"

#include <vector>

namespace liunian {

template <class Lot>
class DrawBag {
public:
    explicit DrawBag(std::vector<Lot> lots) : m_full(lots), m_left(std::move(lots)) {}

    int left() const { return int(m_left.size()); }

    // An exhausted bag is filled again.
    Lot draw()
    {
        if (m_left.empty())
            m_left = m_full;
        const auto drawn = m_left.begin() + randomInt(0, left());
        Lot lot = *drawn;
        m_left.erase(drawn);
        return lot;
    }

private:
    std::vector<Lot> m_full;
    std::vector<Lot> m_left;
};

} // namespace liunian
