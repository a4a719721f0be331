// A lasting rule that an inner art or a chain brings into a fight. It never acts by itself: the fighter and the
// resolution of a hit call these hooks on every passive in turn, and each kind answers the few that concern it.
#pragma once

#include "battle/attack.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "tables/schema/martial_arts.h"

namespace liunian {

struct Buff;

class Passive {
public:
    Passive(BattleJueSe& holder, const WuGongPassive& art) : Type(art.type), Value(art.value), m_holder(&holder) {}
    Passive(BattleJueSe& holder, const M_GLianSuo& chain)
        : Type(chain.f_beidong), Float1(chain.f_value1), Float2(chain.f_value2), m_holder(&holder)
    {
    }

    // The course of the fight: Passive.cpp.
    void onCreate();
    // Once all fighters stand, for each of the holder's side, the holder included.
    void onInitFinish(BattleJueSe& ally) const;
    void onRounding();
    void onUseZhaoShi(const ZhaoShi& move);
    // May raise the healing that ends the action.
    void onActionFinish(int& regHp) const;
    // The health with which the holder rises again, or 0.
    int onDead();

    // One hit, in the order of their calling: passive_hits.cpp.
    void onAttackBefore(AttackAddition& addition, const BattleJueSe& defender, const ZhaoShi& move);
    void onHurtBefore(AttackAddition& addition, BattleJueSe& attacker, float angle) const;
    void onGiveBuff(Buff& buff) const;
    // Cancels a state by making it NO.
    void onGetBuff(Buff& buff) const;
    void onAttackAfter(const AttackAddition& addition, const AttackResult& result, BattleJueSe& defender) const;
    void onHurt(const AttackResult& result, const BattleJueSe& attacker) const;

    BeiDongType Type;
    int Value = 0;    // An inner art's strength.
    float Float1 = 0; // A chain level's two figures.
    float Float2 = 0;

private:
    static bool roll(float percent) { return percent > float(randomInt(0, 100)); }
    static int shareOf(float percent, int whole) { return roundToInt(percent * float(whole) / 100); }

    BattleJueSe* m_holder;
    int m_count = 0;  // Moves, hits or deaths so far, for the kinds that count them.
    int m_hpLost = 0; // As of the last tick, for the kinds that follow the holder's health.
};

} // namespace liunian
