// The hooks of a passive that run while one hit is resolved.
#include "battle/BattleJueSe.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

using enum BeiDongType;

// A chance as an inner art raises it, if the fighter knows that art.
float raisedBy(BeiDongType art, const BattleJueSe& fighter, float percent)
{
    // With a Value of 20, a chance of 30 becomes 36.
    const Passive* passive = fighter.getPassive(art);
    return passive ? percent * (1 + float(passive->Value) / 100) : percent;
}

// Adds a state to the hit, unless the move gives one as strong by itself.
void addState(AttackAddition& addition, const ZhaoShi& move, BuffType type, int layers)
{
    // A weaker state of the move's own does not count, so the passive's stronger one is still
    // added beside it.
    const auto isAsStrong = [&](const WuGongBuff& own) { return own.buffType == type && own.layers >= layers; };
    if (std::ranges::none_of(move.buffs, isAsStrong))
        addition.buffs.emplace_back(type, BuffTarget::Target, layers);
}

bool isBasicFistOrSword(const ZhaoShi& move)
{
    return move.isBasic() && (move.bingQi == BingQiType::拳 || move.bingQi == BingQiType::剑);
}

// 阴柔 tears off a share of what health is left. The larger that share is against an ordinary hit, the rarer it is.
bool tearsThrough(const BattleJueSe& self, const BattleJueSe& defender, const ZhaoShi& move, float torn, float rate)
{
    // With a rate of 0.5, an ordinary hit of 100 and 400 to tear, the chance is 0.5 * 100 / 400,
    // or 12.5%. Testing `torn` first avoids dividing by zero.
    const float ordinary = baseDamage(self, move) * self.strength() * defender.getDefence(self.chuantou) + 2;
    return torn > 0 && randomFloat(0, 1) < rate * ordinary / torn;
}

// Turns the holder towards the attacker. A holder who also knows 金刚般若功 gives the attacker 内伤 in
// return, with as many layers as that passive's Value.
void turnToParry(BattleJueSe& self, BattleJueSe& attacker)
{
    self.facing = VectorAngle(attacker.pos - self.pos);
    self.call.JueSeRotate(self);
    if (const Passive* recoil = self.getPassive(金刚般若功)) {
        attacker.addBuff(Buff({BuffType::内伤, BuffTarget::Target, recoil->Value}));
        self.call.updateJueSeStatus(attacker);
    }
}

} // namespace

// The holder is the one striking. Bonuses gather in `addition`, which several passives may change
// in turn, so most cases add to what is there rather than replace it. This hook is not const
// because 青龙会 counts hits in the passive itself.
void Passive::onAttackBefore(AttackAddition& addition, const BattleJueSe& defender, const ZhaoShi& move)
{
    const BattleJueSe& self = *m_holder;
    const bool isFlanking = addition.angle >= sideAngle;
    const bool isAgainstMan = defender.jueSe.sex == Sex::男;
    // Float1 is a percentage here: 20 adds 0.2 to the rate.
    const auto bonusIf = [&](bool applies) { return applies ? Float1 / 100 : 0; };
    switch (Type) {
    case 武当派: addition.attackPlus += isBasicFistOrSword(move) ? truncateToInt(Float1) : 0; break;
    case 华山派: addition.attackRate += bonusIf(move.bingQi == BingQiType::剑); break;
    case 古墓派: addition.attackRate += bonusIf(isAgainstMan); break;
    case 寒冰: addition.attackRate += bonusIf(defender.buffs.find(BuffType::寒气) != nullptr); break;
    case 日月神教: addition.cebeiRate += bonusIf(isFlanking); break;
    case 纯阳: addition.attackRate += Float1 * float(self.zhenqi()) / 100; break;
    // The |= keeps a success that is already recorded when this roll fails.
    case 千变: addition.ignoresDefence |= roll(isFlanking ? raisedBy(化影追魂术, self, Float1) : Float1); break;
    case 丐帮:
        if (!move.isBasic() && roll(Float1)) {
            addState(addition, move, BuffType::脱臼, truncateToInt(Float2));
            // Set even if addState added nothing because the move dislocates as strongly by
            // itself. 轩辕宝典 reads it in onAttackAfter.
            addition.hasDislocated = true;
        }
        break;
    case 青龙会:
        // With a Float1 of 3, three hits merely count; the fourth is multiplied by Float2 and
        // starts the count again.
        if (Float1 < float(++m_count)) {
            addition.attackRateCheng *= Float2;
            m_count = 0;
        }
        break;
    case 阴柔:
        // Float1 is the percentage of present health torn off, while Float2 scales the chance of
        // it.
        if (tearsThrough(self, defender, move, Float1 * float(defender.hp) / 100, Float2))
            addition.attackPlus += shareOf(Float1, defender.hp);
        break;
    case 致命:
        if (!move.isBasic() && roll(isAgainstMan ? raisedBy(琉璃素心经, self, Float1) : Float1))
            addition.attackRateCheng = addition.attackRateCheng * Float2 / 100;
        break;
    case 寒魄功:
        if (!move.isBasic() && chance(70))
            addState(addition, move, BuffType::寒气, Value);
        break;
    default: break;
    }
}

// Here the holder is the one being struck, and `addition` belongs to the attacker's hit.
void Passive::onHurtBefore(AttackAddition& addition, BattleJueSe& attacker, float angle) const
{
    switch (Type) {
    // With a Float1 of 5, an attacker carrying 4 layers of 中毒 loses 0.2 from the rate.
    case 五毒教: addition.attackRate -= Float1 * float(attacker.buffs.layersOf(BuffType::中毒)) / 100; break;
    // Scales the rate as it stands, so the order of the passives matters: 1 less 0.2 and then
    // scaled gives 0.72, the other way round 0.7.
    case 江湖: addition.attackRate *= 0.9f; break;
    case 破招:
        if (roll(Float1))
            addition.damage = 1;
        break;
    case 护体:
        if (angle >= sideAngle && roll(Float1)) {
            // The hit now counts as frontal for whatever reads this angle afterwards, in keeping
            // with the holder's turn.
            addition.angle = 0;
            turnToParry(*m_holder, attacker);
        }
        break;
    default: break;
    }
}

// Alters a state in place as it is given. Each passive looks only at its own pairs of art and
// state, so the effects of several passives on one state add up.
void Passive::onGiveBuff(Buff& buff) const
{
    const auto is = [&](BeiDongType passive, BuffType state) { return Type == passive && buff.type == state; };
    if (is(擒龙功, BuffType::脱臼))
        buff.layer += 1;
    if (is(五毒神功, BuffType::中毒))
        buff.layer += 5;
    if (is(白驼山, BuffType::中毒) || is(擒拿, BuffType::脱臼) || is(烈焰, BuffType::烈火))
        buff.time += shareOf(Float1, buff.time);
    // 擒拿 lengthens two states, each by its own percentage: Float1 for 脱臼, Float2 for 封穴.
    if (is(擒拿, BuffType::封穴))
        buff.time += shareOf(Float2, buff.time);
    if (is(剧毒, BuffType::中毒))
        buff.passiveParam += Float1 / 100;
    if (is(烈焰, BuffType::烈火))
        buff.passiveParam += Float2 / 100;
}

void Passive::onGetBuff(Buff& buff) const
{
    if (Type == 九阳神功 && !buff.isDebuff && chance(Value))
        buff.layer *= 2;
    // The state cannot be dropped from here, so changing its type to NO is what cancels it.
    if (Type == 九阴真经 && buff.isDebuff && chance(Value))
        buff.type = BuffType::NO;
}

void Passive::onAttackAfter(const AttackAddition& addition, const AttackResult& result, BattleJueSe& defender) const
{
    BattleJueSe& self = *m_holder;
    if (Type == 化功大法 && chance(Value))
        defender.addZhenQi(-1);
    // Tests for a killing blow, which holds only while hp still excludes this damage. Each layer
    // of 中毒 heals 2.5% of full health: 4 layers on 1000 give 100.
    if (Type == 葬花真经 && result.Damage >= defender.hp)
        self.heal(roundToInt(float(self.maxhp) * 0.025f * float(defender.buffs.layersOf(BuffType::中毒))));
    if (Type == 轩辕宝典 && addition.hasDislocated)
        self.heal(shareOf(float(Value), result.Damage));
}

void Passive::onHurt(const AttackResult& result, const BattleJueSe& attacker) const
{
    BattleJueSe& self = *m_holder;
    if (Type == 北冥神功 && chance(Value))
        self.addZhenQi(1);
    if (Type == 斗转星移 && result.damageType == DamageType::ShanBi)
        self.jindu += float(Value);
    // The counter is handed over through addCounter rather than struck here. It uses the basic
    // move, needs the attacker within that move's reach, and rolls only then.
    if (Type == 反击 && isBasicFistOrSword(self.basicMove())) {
        const FieldPoint toAttacker = attacker.pos - self.pos;
        if (toAttacker.length() <= self.basicMove().attackArea.reach() && roll(Float1))
            self.call.addCounter(self, {self.pos, VectorAngle(toAttacker), &self.basicMove(), true});
    }
}

} // namespace liunian
