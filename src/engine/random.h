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

// Draws from a seed of its own while it lasts, and then leaves the game's chance where it stood: what is worked out
// aside, unseen, must not change what the life draws next.
class RandomAside {
public:
    explicit RandomAside(std::uint64_t seed);
    ~RandomAside();
    RandomAside(const RandomAside&) = delete;
    RandomAside& operator=(const RandomAside&) = delete;

private:
    Random m_kept;
};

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

// Every order equally likely.
template <class List>
void shuffle(List& list)
{
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
        std::swap(list[last], list[randomInt(0, last + 1)]);
}

// Takes the entries out of `list` in a random order, except that its last entry always comes last: a board that
// hides a blank at the end keeps it for the final pick. Each entry is drawn from all that remain but the last.
template <class List>
List SortRandom(List& list)
{
    List sorted;
    while (!std::empty(list)) {
        const auto drawn = std::next(std::begin(list), randomInt(0, static_cast<int>(std::size(list)) - 1));
        sorted.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return sorted;
}

} // namespace liunian
