/*
 * Turns a profile into a fighter and carries it through the battle clock. The constructor derives
 * health, energy and pace, then builds the moves and the passives. Rounding fills the gauge tick
 * by tick and reports a full one through call; the fight answers with useZhaoShi and actionFinish,
 * which pay for the action in energy and in gauge. Passives have their say at each of these steps,
 * while states are read afresh whenever a figure such as speed is needed.
 */
#include "battle/BattleJueSe.h"

#include "engine/numbers.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

constexpr float restDelay = 300;
constexpr float recoveryTicks = 150;

// What a weapon's weight does to the delay of every action: 1 at its kind's usual weight.
float GetDelayPercent(const WuQi& wuQi)
{
    // A sword of weight 4.5 gives (4.5 - 3.5) * 0.105 + 1 = 1.105, so a rest costs 331.5 of the
    // gauge instead of 300.
    const auto scaled = [&](float usualWeight, float perUnit) { return (wuQi.weight - usualWeight) * perUnit + 1; };
    switch (wuQi.bingQi) {
    case BingQiType::拳: return scaled(1, 0.375f);
    case BingQiType::刀: return scaled(3.8f, 0.056f);
    case BingQiType::剑: return scaled(3.5f, 0.105f);
    case BingQiType::枪: return scaled(8.9f, 0.053f);
    case BingQiType::棍: return scaled(6.05f, 0.091f);
    case BingQiType::暗器: return scaled(0.6f, 0.2f);
    default: return 1;
    }
}

// Inner arts do not add up: the best one counts.
template <class Figure>
float bestOf(const JueSe& profile, Figure WuGong::*figure)
{
    float best = 0;
    for (const WuGong& art : profile.wuGongs)
        best = std::max(best, float(art.*figure));
    return best;
}

int fullHealthOf(const JueSe& profile)
{
    const auto tiPo = float(profile.tiPo);
    const float body = (tiPo / 1000 + 1) * (2 * tiPo);
    const float inner = (float(profile.neiGong) / 80 + 1) * bestOf(profile, &WuGong::hp);
    return std::max(1, roundToInt(body + float(profile.fangJu.hp) + float(profile.wuQi.hp) + inner));
}

} // namespace

float speedOf(int shenFa)
{
    return float(shenFa) / 200 + 7;
}

// Members are set in the order of their declaration, so jueSe takes over the profile first and the
// figures read it from there, not from the moved-from parameter. The moves need maxzhenqi. The
// share of zhuangtai is taken last: 30 percent of 1000 leaves 300, and 0 still leaves 1.
BattleJueSe::BattleJueSe(JueSe profile, int id, BattleJueSeType type, IBattleJueSeCall& owner, int zhuangtai)
    : jueSe(std::move(profile)), ID(id), jueSeType(type), call(owner),
      facing(type == BattleJueSeType::DuiShou ? -90 : 90), hp(fullHealthOf(jueSe)), maxhp(hp),
      zhenqiF(std::floor(float(jueSe.neiGong) / 25)), maxzhenqi(jueSe.neiGong / 15 + 4), spd(speedOf(jueSe.shenFa)),
      zhenqiUp((bestOf(jueSe, &WuGong::zhenqiUp) / 100 + 1) * 2),
      moveRange((float(jueSe.shenFa) / 10 + 100) * ((jueSe.fangJu.weight - 6.5f) * 0.047f + 1))
{
    takeUpMoves();
    awakenPassives();
    hp = std::max(1, roundToInt(float(zhuangtai * hp) / 100));
}

// Builds the list anew for the weapon in hand, so references and pointers to earlier moves end
// here. Moves for other weapons stay in the list, where canUse turns them down.
void BattleJueSe::takeUpMoves()
{
    zhaoshi = {ZhaoShi(bingqi(), jueSe.wuQi)};
    m_bestMove = 0;
    for (const WuGong& art : jueSe.wuGongs) {
        if (!art.hasZhaoShi)
            continue;
        const ZhaoShi& move = zhaoshi.emplace_back(art, jueSe.wuQi);
        const ZhaoShi& best = zhaoshi[m_bestMove];
        if (move.suits(bingqi()) && move.cost <= maxzhenqi && (move.avgWeili > best.avgWeili || move.cost > best.cost))
            m_bestMove = zhaoshi.size() - 1;
    }
}

void BattleJueSe::awakenPassives()
{
    for (const WuGong& art : jueSe.wuGongs) {
        for (const WuGongPassive& passive : art.passives)
            passives.emplace_back(*this, passive).onCreate();
    }
    // The arts' passives are ordered by type, equal types in the order of the arts. Those of the
    // chains are added after the sort, so they stay at the end and act last.
    std::ranges::stable_sort(passives, {}, &Passive::Type);
    for (const Row<M_GLianSuo>& chain : jueSe.lianSuos)
        passives.emplace_back(*this, *chain).onCreate();
}

void BattleJueSe::Rounding()
{
    jindu += speed();
    if (jindu >= fullGauge) {
        // From 497, a speed of 8 reaches 505: the overshoot is 5 and the gauge stops at 500.
        // BattleLayer merely queues the fighter on this call, so the rest of the tick still runs
        // before its turn.
        actionYouxianji = jindu - fullGauge;
        jindu = fullGauge;
        call.jueSeAction(*this);
    }
    addZhenQi(recovery() / recoveryTicks);
    tickStates();
    for (Passive& passive : passives)
        passive.onRounding();
}

void BattleJueSe::tickStates()
{
    const BuffList::Tick tick = buffs.tick();
    if (tick.poison > 0) {
        // Poison never kills: with 3 health left, a poison of 10 leaves 1.
        hp = std::max(hp - tick.poison, 1);
        call.showResult(*this, {DamageType::ZhongDu, tick.poison});
    }
    if (tick.hasSealEnded)
        addBuff(Buff({BuffType::通脉, BuffTarget::Self, 1}));
    if (tick.hasAnyEnded)
        call.updateJueSeStatus(*this);
}

void BattleJueSe::useZhaoShi(const ZhaoShi& move)
{
    addZhenQi(float(-move.cost));
    for (Passive& passive : passives)
        passive.onUseZhaoShi(move);
}

std::optional<AttackResult> BattleJueSe::actionFinish(const ZhaoShi* move)
{
    // From a full gauge, a rest with a weapon of usual weight leaves 500 - 300 = 200.
    jindu -= (move ? move->delay : restDelay) * GetDelayPercent(jueSe.wuQi);
    int regHp = move ? 0 : floorToInt(float(maxhp) * 0.01f) + 2;
    for (const Passive& passive : passives)
        passive.onActionFinish(regHp);
    if (regHp < 1 || hp >= maxhp)
        return {};
    hp = std::min(maxhp, hp + regHp);
    return AttackResult{DamageType::HuiFu, regHp};
}

std::optional<AttackResult> BattleJueSe::onDead()
{
    // The first passive that offers health ends the search, and the later ones are not asked.
    for (Passive& passive : passives) {
        if (const int health = passive.onDead(); health > 0) {
            hp = health;
            isDead = false;
            return AttackResult{DamageType::HuiFu, health};
        }
    }
    return {};
}

void BattleJueSe::SwapWuqi()
{
    // The swap comes first, as the moves are built from the weapon in hand. maxhp is not worked
    // out again, while the delay and getDefence read the new weapon.
    jueSe.swapWuqi();
    takeUpMoves();
}

void BattleJueSe::addBuff(Buff buff)
{
    for (const Passive& passive : passives)
        passive.onGetBuff(buff);
    if (buff.type != BuffType::NO)
        buffs.add(buff);
}

void BattleJueSe::heal(int amount)
{
    const int healed = std::min(maxhp - hp, amount);
    if (healed <= 0)
        return;
    hp += healed;
    call.showResult(*this, {DamageType::HuiFu, healed});
}

void BattleJueSe::addZhenQi(float amount)
{
    zhenqiF = std::clamp(zhenqiF + amount, 0.0f, float(maxzhenqi));
}

bool BattleJueSe::isFoeOf(const BattleJueSe& other) const
{
    return (jueSeType == BattleJueSeType::DuiShou) != (other.jueSeType == BattleJueSeType::DuiShou);
}

const ZhaoShi& BattleJueSe::getAIZhaoShi() const
{
    return canUse(bestMove()) ? bestMove() : basicMove();
}

const Passive* BattleJueSe::getPassive(BeiDongType type) const
{
    const auto found = std::ranges::find(passives, type, &Passive::Type);
    return found == passives.end() ? nullptr : &*found;
}

float BattleJueSe::speed() const
{
    return spd * buffs.factorOf(BuffType::神速) * buffs.factorOf(BuffType::寒气) * buffs.factorOf(BuffType::封穴);
}

float BattleJueSe::recovery() const
{
    return zhenqiUp * buffs.factorOf(BuffType::聚气) * buffs.factorOf(BuffType::散攻);
}

float BattleJueSe::stride() const
{
    return moveRange * buffs.factorOf(BuffType::神行) * buffs.factorOf(BuffType::缚足);
}

float BattleJueSe::strength() const
{
    return attackRate * buffs.factorOf(BuffType::猛攻) * buffs.factorOf(BuffType::脱臼);
}

float BattleJueSe::accuracy() const
{
    return buffs.factorOf(BuffType::目盲);
}

int BattleJueSe::extraHurt() const
{
    const Buff* fire = buffs.find(BuffType::烈火);
    return hurtPlus + (fire ? fire->harm() : 0);
}

float BattleJueSe::getDefence(float pierce) const
{
    const float rate = defenceRate * buffs.factorOf(BuffType::坚守) * buffs.factorOf(BuffType::内伤);
    // With jinGu 100 and 30 def in all this is 250 + 700 + 300 = 1250; at a rate and pierce of 1,
    // the share let through is 0.875.
    const float armour = 2.5f * float(jueSe.jinGu) + 700 + 10 * float(jueSe.wuQi.def + jueSe.fangJu.def);
    return 1 - rate * pierce * armour / 10000;
}

} // namespace liunian
