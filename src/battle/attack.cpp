/*
 * Resolves one hit from the roll to the loss of health. The passives of both fighters first write
 * their changes into one AttackAddition, then lands decides whether the move connects. If it does,
 * giveStates applies the states and landedHit turns the addition into damage. The passives are
 * then told the result, which a dodge also gives them.
 */
#include "battle/attack.h"

#include "battle/BattleJueSe.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "tables/schema/martial_arts.h"

#include <array>

namespace liunian {
namespace {

// What fame grades above the defender add to a hit, and grades below take off it.
float GetDengJiPercent(int gap)
{
    // The share is the gap times its table entry: two grades above give 2 * 0.15 = +0.30, two
    // below -0.30. A gap past the end of the table counts as 0.
    constexpr std::array perGrade{0.0f, 0.10f, 0.15f, 0.20f, 0.25f};
    const auto size = size_t(std::abs(gap));
    return size < perGrade.size() ? float(gap) * perGrade[size] : 0;
}

bool lands(const BattleJueSe& attacker, const BattleJueSe& defender, const ZhaoShi& move)
{
    // The three factors form a chance in percent. shanBiRate multiplies it, so a smaller value
    // makes the defender harder to hit.
    if (randomFloat(0, 100) < move.mingZhong * attacker.accuracy() * defender.shanBiRate)
        return true;
    // A hero at bay never wastes a costly move.
    return attacker.jueSeType == BattleJueSeType::ZhuJue && move.cost >= 2 &&
           attacker.hp < roundToInt(float(attacker.maxhp) * 0.3f);
}

void giveStates(BattleJueSe& attacker, BattleJueSe& defender, const std::vector<WuGongBuff>& states)
{
    for (const WuGongBuff& state : states) {
        // A copy for this hit, so passives can change or cancel the state without touching the
        // move. They are asked only about states meant for the opponent.
        Buff buff(state);
        if (state.buffTarget == BuffTarget::Self) {
            attacker.addBuff(buff);
            attacker.call.updateJueSeStatus(attacker);
            continue;
        }
        for (const Passive& passive : attacker.passives)
            passive.onGiveBuff(buff);
        defender.addBuff(buff);
    }
}

AttackResult landedHit(const BattleJueSe& attacker, const BattleJueSe& defender, const ZhaoShi& move,
                       const AttackAddition& addition)
{
    const float through = defender.getDefence(addition.ignoresDefence ? 0 : attacker.chuantou);
    const float grade = 1 + GetDengJiPercent(int(attacker.jueSe.dengJi) - int(defender.jueSe.dengJi));
    const float rate = addition.attackRateCheng * addition.attackRate * through * attacker.strength();
    // At equal grade, rate 1 and base damage 100, this gives 102 at most and 86.7 at least.
    float damage = grade * (rate * baseDamage(attacker, move) + 2) * randomFloat(0.85f, 1);

    AttackResult result;
    if (addition.angle >= sideAngle) {
        result.side = addition.angle >= backAngle ? AttackSide::BeiMian : AttackSide::CeMian;
        damage = damage * (result.side == AttackSide::BeiMian ? 1.25f : 1.1f) * addition.cebeiRate;
    }
    // Added after the side and back factors, so these flat amounts are not scaled by them.
    damage = damage + float(defender.extraHurt()) + float(addition.attackPlus);
    // A fixed damage replaces the whole sum, flat amounts included. Either way a hit that lands
    // costs at least 1.
    result.Damage = std::max(addition.damage.value_or(floorToInt(damage)), 1);
    return result;
}

} // namespace

AttackResult attack(BattleJueSe& attacker, BattleJueSe& defender, const BattleAction& action)
{
    const ZhaoShi& move = *action.zhaoShi;
    const float angle = getHitAngles(action.destination, defender);
    AttackAddition addition;
    addition.angle = angle;
    // The attacker's passives go first, so the defender's see the addition with those changes
    // already in it.
    for (Passive& passive : attacker.passives)
        passive.onAttackBefore(addition, defender, move);
    for (const Passive& passive : defender.passives)
        passive.onHurtBefore(addition, attacker, angle);

    // The starting result is a dodge with 0 damage, which stands unless the move lands.
    AttackResult result{DamageType::ShanBi};
    if (lands(attacker, defender, move)) {
        // States come before the damage, so whatever they change in strength or defence already
        // counts for this very hit.
        giveStates(attacker, defender, move.buffs);
        giveStates(attacker, defender, addition.buffs);
        result = landedHit(attacker, defender, move, addition);
    }

    // Called before the loss of health, so these passives see the defender as the hit found it;
    // onHurt below sees the new health and isDead.
    for (const Passive& passive : attacker.passives)
        passive.onAttackAfter(addition, result, defender);
    defender.hp = std::max(0, defender.hp - result.Damage);
    defender.isDead = defender.hp == 0;
    for (const Passive& passive : defender.passives)
        passive.onHurt(result, attacker);
    return result;
}

float baseDamage(const BattleJueSe& attacker, const ZhaoShi& move)
{
    const JueSe& profile = attacker.jueSe;
    const auto lvLi = float(profile.lvLi);
    // With lvLi 1000, gear attack 100, mastery 50, rare 3 and weiLi 20, gear is 200 and skill 1.5,
    // so the result is 0.5 * 1000 + 1.5 * 220 = 830.
    const float gear = (lvLi / 1000 + 1) * float(profile.wuQi.att + profile.fangJu.att);
    const float skill = float(profile.masteryOf(move.bingQi)) / 100 + 1;
    return (float(move.rare) * 0.05f + 0.35f) * lvLi + skill * (gear + move.weiLi);
}

float getHitAngles(FieldPoint point, const BattleJueSe& fighter)
{
    const float angle = std::abs(VectorAngle(point - fighter.pos) - fighter.facing);
    // Folds the difference onto the shorter way round: 350 becomes 10.
    return angle > 180 ? std::abs(360 - angle) : angle;
}

} // namespace liunian
