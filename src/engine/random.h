// The one source of chance. It maps ranges itself, so that a seed gives the same life with every standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace liunian {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    // Uniform in [low, high); `low` when the range is empty.
    int integer(int low, int high);
    // Uniform in [low, high].
    float real(float low, float high);

private:
    std::uint64_t next();

    std::uint64_t m_state;
};

void seedRandom(std::uint64_t seed);

// Uniform in [low, high); `low` when the range is empty.
int randomInt(int low, int high);
// Uniform in [low, high].
float randomFloat(float low, float high);

inline bool chance(int percent)
{
    return randomInt(0, 100) < percent;
}

// One entry, each as likely as the next; an empty list gives the empty value (for rows, no row).
template <class List>
typename List::value_type pick(const List& list)
{
    if (std::empty(list))
        return {};
    return *std::next(std::begin(list), randomInt(0, static_cast<int>(std::size(list))));
}

template <class List>
void shuffle(List& list)
{
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
        std::swap(list[last], list[randomInt(0, last + 1)]);
}

} // namespace liunian
