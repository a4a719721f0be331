#include "engine/random.h"

namespace liunian {
namespace {

Random shared(0);

} // namespace

// SplitMix64: any seed is a good one.
std::uint64_t Random::next()
{
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::integer(int low, int high)
{
    if (high <= low)
        return low;
    const auto width = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % width));
}

float Random::real(float low, float high)
{
    constexpr float steps = (1 << 24) - 1;
    return low + (high - low) * (static_cast<float>(next() >> 40) / steps);
}

void seedRandom(std::uint64_t seed)
{
    shared = Random(seed);
}

RandomAside::RandomAside(std::uint64_t seed) : m_kept(shared)
{
    shared = Random(seed);
}

RandomAside::~RandomAside()
{
    shared = m_kept;
}

int randomInt(int low, int high)
{
    return shared.integer(low, high);
}

float randomFloat(float low, float high)
{
    return shared.real(low, high);
}

} // namespace liunian
