// Battle states: timed effects on one fighter, such as a stronger attack, poison or a sealed acupoint. A state never
// writes to its fighter's figures; they are scaled when read, so that states can begin and end in any order.
#pragma once

#include "martial/WuGong.h"
#include "tables/schema/names.h"

namespace liunian {

struct Buff {
    explicit Buff(const WuGongBuff& source);

    // What the state multiplies its figure by.
    float factor() const;
    // The health that poison takes at a time, or that fire adds to every hit taken.
    int harm() const;
    QString getDesc() const;

    BuffType type;
    int layer;
    int time; // Ticks left.
    bool isDebuff;
    float passiveParam = 1; // Scales the harm.
    int age = 0;            // Ticks so far.
};

// One fighter's states, at most one of a kind, oldest first.
class BuffList {
public:
    // A state of a kind already there renews it, unless it is weaker.
    void add(const Buff& buff);

    struct Tick {
        int poison = 0;
        bool hasAnyEnded = false;
        bool hasSealEnded = false;
    };
    Tick tick();

    const Buff* find(BuffType type) const;
    int layersOf(BuffType type) const;
    // 1 without such a state.
    float factorOf(BuffType type) const;

    const std::vector<Buff>& all() const { return m_buffs; }

private:
    std::vector<Buff> m_buffs;
};

} // namespace liunian
