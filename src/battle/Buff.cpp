/*
 * Turns the kind and layers of a battle state into figures, a multiplier or a loss of health, and
 * keeps one fighter's states in a list. `add` merges a new state into a running one of the same
 * kind, which is why the first match in `find` is the only one. `tick` ages the states, reports
 * what poison takes and then drops those that have run out.
 */
#include "battle/Buff.h"

#include "engine/numbers.h"
#include "life/display_texts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

constexpr int poisonInterval = 10;
// However many layers a fighter suffers, something of the figure is left.
constexpr float leastFactor = 0.05f;

} // namespace

Buff::Buff(const WuGongBuff& source)
    : type(source.buffType), layer(source.layers), time(source.times), isDebuff(source.isDebuff)
{
}

// Two layers of a 0.1 kind give 1.2, or 0.8 as a debuff. Five layers of 缚足 as a debuff would reach
// 0 and are held at 0.05.
float Buff::factor() const
{
    // Exactly 0, below the floor that holds for the other debuffs.
    if (type == BuffType::封穴 || type == BuffType::散攻)
        return 0;
    const float change = (type == BuffType::神行 || type == BuffType::缚足 ? 0.2f : 0.1f) * float(layer);
    return isDebuff ? std::max(leastFactor, 1 - change) : 1 + change;
}

int Buff::harm() const
{
    // With `passiveParam` at 1, two layers of poison take 6 and two of fire add 24.
    return roundToInt(passiveParam * (type == BuffType::中毒 ? 3.0f : 12.0f) * float(layer));
}

QString Buff::getDesc() const
{
    // A passive may have made these two stronger than their layers tell.
    switch (type) {
    case BuffType::中毒: return QString("持续失去%1点体力。").arg(harm());
    case BuffType::烈火: return QString("受伤时额外失去%1点体力。").arg(harm());
    default: return liunian::getDesc(type, layer);
    }
}

void BuffList::add(const Buff& buff)
{
    // A running 通脉 wards off the seal altogether.
    if (buff.type == BuffType::封穴 && find(BuffType::通脉))
        return;
    const auto running = std::ranges::find(m_buffs, buff.type, &Buff::type);
    if (running == m_buffs.end()) {
        m_buffs.push_back(buff);
        return;
    }
    // A seal cannot be prolonged while it runs. For the other kinds equal layers are enough to
    // renew, and the new time replaces the old even if it is shorter.
    if (buff.layer < running->layer || buff.type == BuffType::封穴)
        return;
    running->layer = buff.layer;
    running->time = buff.time;
    // A poison keeps the strength and the beat that it began with.
    if (buff.type != BuffType::中毒)
        running->passiveParam = buff.passiveParam;
}

BuffList::Tick BuffList::tick()
{
    Tick tick;
    for (Buff& buff : m_buffs) {
        // The age is raised before the kind is tested, so it counts for every state. A poison of
        // 30 ticks bites at ages 10, 20 and 30, the last just before it is removed.
        if (++buff.age % poisonInterval == 0 && buff.type == BuffType::中毒)
            tick.poison = buff.harm();
        if (--buff.time <= 0 && buff.type == BuffType::封穴)
            tick.hasSealEnded = true;
    }
    // Erased only after the loop, which must not lose elements while it runs.
    tick.hasAnyEnded = std::erase_if(m_buffs, [](const Buff& buff) { return buff.time <= 0; }) > 0;
    return tick;
}

const Buff* BuffList::find(BuffType type) const
{
    const auto found = std::ranges::find(m_buffs, type, &Buff::type);
    // Points into the vector, so the next `add` or `tick` may invalidate it.
    return found == m_buffs.end() ? nullptr : &*found;
}

int BuffList::layersOf(BuffType type) const
{
    const Buff* buff = find(type);
    return buff ? buff->layer : 0;
}

float BuffList::factorOf(BuffType type) const
{
    const Buff* buff = find(type);
    return buff ? buff->factor() : 1;
}

} // namespace liunian
