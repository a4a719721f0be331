/*
 * Applies the effects of passive arts at set moments of a fight: creation, the end of setup,
 * changing health, the use of a move, the end of an action and death. Each hook acts on the kinds
 * it names and leaves the others alone. Most effects write straight into the holder's figures, so
 * those that change during the fight remember in `m_hpLost` or `m_count` what they have already
 * applied.
 */
#include "battle/Passive.h"

#include "battle/BattleJueSe.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

using enum BeiDongType;

// Changes the arts as well as the moves made of them, so that the change outlasts a switch of weapons.
template <class Change>
void changeArts(BattleJueSe& fighter, Change change)
{
    // Both lists take the same change, so `change` must accept an art as well as a move.
    std::ranges::for_each(fighter.jueSe.wuGongs, change);
    std::ranges::for_each(fighter.zhaoshi, change);
}

void raisePower(WuGong& art, float percent)
{
    // Rounded to a whole number: 33 raised by 10 percent becomes 36.
    art.weiLi = float(roundToInt(art.weiLi * (1 + percent / 100)));
}

void raiseAttributes(BattleJueSe& fighter, int amount)
{
    JueSe& profile = fighter.jueSe;
    for (int* attribute : {&profile.lvLi, &profile.jinGu, &profile.tiPo, &profile.shenFa})
        *attribute += amount;
    // The maximum is set to the raised health, not raised by itself, so this has to run while the
    // fighter is at full health.
    fighter.maxhp = fighter.hp += 3 * amount;
    fighter.spd = speedOf(profile.shenFa);
}

void lengthenBasicMoves(BattleJueSe& fighter, float percent)
{
    for (ZhaoShi& move : fighter.zhaoshi) {
        float& radius = move.attackArea.squaldParam.max;
        // Relies on the order of `BingQiType`: the kinds up to and including 剑 qualify.
        if (move.isBasic() && move.bingQi <= BingQiType::剑)
            radius = float(roundToInt(radius * (percent + 100) / 100));
    }
}

} // namespace

// Meant to run once for each passive, since most branches add to or multiply the present figures
// and would pile up.
void Passive::onCreate()
{
    BattleJueSe& self = *m_holder;
    const auto value = float(Value);
    switch (Type) {
    case 金钟罩: self.hurtPlus -= Value; break;
    // Assigned, not multiplied: a `Value` of 20 gives 0.8 whatever stood there before.
    case 小无相功: self.chuantou = 1 - value / 100; break;
    case 乾坤大挪移: self.shanBiRate *= (100 - value) / 100; break;
    case 金雁功: self.moveRange *= (value + 100) / 100; break;
    case 混元功: self.addZhenQi(1); break;
    case 少林寺: raiseAttributes(self, truncateToInt(Float1)); break;
    case 全真教: self.addZhenQi(Float1); break;
    case 灵动: self.moveRange *= 1 + Float1 / 100; break;
    case 御气: lengthenBasicMoves(self, Float1); break;
    case 调息: self.zhenqiUp += 2 * Float1 / 100; break;
    case 天龙寺:
        changeArts(self, [&](WuGong& art) {
            if (art.lianSuoMP != LianSuo_MP::天龙寺)
                return;
            raisePower(art, Float1);
            // A free art stays free instead of getting a negative cost.
            art.cost = std::max(0, art.cost - 1);
        });
        break;
    case 刚猛:
        changeArts(self, [&](WuGong& art) {
            if (art.lianSuoFG1 == LianSuo_FG::刚猛 || art.lianSuoFG2 == LianSuo_FG::刚猛)
                raisePower(art, Float1);
        });
        break;
    case 化劲:
        for (Passive& other : self.passives) {
            // 吸星大法 reads its `Value` at each use, so there the raise counts whichever of the two
            // was created first.
            if (other.Type == 化功大法 || other.Type == 北冥神功 || other.Type == 吸星大法)
                other.Value += shareOf(Float1, other.Value);
        }
        break;
    case 突袭:
        if (self.bingqi() == BingQiType::暗器)
            self.zhaoshi.front().attackArea.squaldParam.isFill = true;
        break;
    default: break;
    }
}

void Passive::onInitFinish(BattleJueSe& ally) const
{
    if (Type != 明教)
        return;
    // Health and maximum each grow by a share of themselves, so a wounded ally stays about as
    // wounded as before.
    ally.hp += shareOf(Float1, ally.hp);
    ally.maxhp += shareOf(Float1, ally.maxhp);
}

void Passive::onRounding()
{
    BattleJueSe& self = *m_holder;
    const int lost = self.maxhp - self.hp;
    // Without a change in lost health the rates already fit, and nothing may be multiplied twice.
    if (lost == m_hpLost)
        return;
    const int lostBefore = std::exchange(m_hpLost, lost);
    const auto maxhp = float(self.maxhp);
    const float share = float(Value) / 100;

    if (Type == 玉女心经) {
        const bool isLow = float(self.hp) / maxhp <= share;
        const bool wasLow = float(self.maxhp - lostBefore) / maxhp <= share;
        // Acts only when the threshold is crossed. With a `Value` of 50 and a maximum of 1000,
        // falling from 600 to 500 multiplies the rate by 1.25, and healing to 501 divides it out
        // again.
        if (isLow != wasLow)
            self.attackRate = isLow ? self.attackRate * 1.25f : self.attackRate / 1.25f;
    } else if (Type == 枯荣禅功) {
        // Replaces the old bonus with the new one and so leaves other changes to the rate intact.
        // With a `Value` of 50, losing 200 of 1000 gives 1.1; at 400 lost the rate is multiplied
        // by 1.2 and divided by 1.1.
        self.defenceRate =
            self.defenceRate * (1 + float(lost) / maxhp * share) / (1 + float(lostBefore) / maxhp * share);
    }
}

void Passive::onUseZhaoShi(const ZhaoShi& move)
{
    BattleJueSe& self = *m_holder;
    switch (Type) {
    case 吸星大法:
        if (chance(Value))
            self.addZhenQi(1);
        break;
    case 紫霞神功:
        if (m_count < 3) {
            // Takes out the previous step before putting in the next, so three moves give 1.03 in
            // all, not 1.01 times 1.02 times 1.03.
            self.attackRate = self.attackRate * (1 + float(m_count + 1) / 100) / (1 + float(m_count) / 100);
            ++m_count;
        }
        break;
    case 逍遥派:
        // Grows with the cost of the move; basic moves heal nothing.
        if (!move.isBasic())
            self.heal(shareOf(Float1, self.maxhp * move.cost));
        break;
    case 玄阴:
        if (roll(Float1))
            self.addZhenQi(float(move.cost));
        break;
    default: break;
    }
}

void Passive::onActionFinish(int& regHp) const
{
    BattleJueSe& self = *m_holder;
    if (Type == 纯阳无极功) {
        // The larger figure wins, so recovery from several sources does not add up: 30 against a
        // present 50 leaves 50.
        regHp = std::max(regHp, Value);
    } else if (Type == 真武归藏决 && self.getPassive(刚猛) && self.getPassive(阴柔) && chance(40)) {
        // The chance is drawn last, only if the holder has both other passives.
        self.addBuff(Buff({BuffType::聚气, BuffTarget::Self, Value}));
        self.call.updateJueSeStatus(self);
    }
}

int Passive::onDead()
{
    // Counts only for this kind, and only the first death gets past it; later ones return 0.
    if (Type != 先天气功 || m_count++ > 0)
        return 0;
    // A tenth of the maximum, rounded down: 1259 gives 125. A maximum below 10 still gives 1,
    // which keeps the result apart from the 0 above.
    return std::max(1, floorToInt(float(m_holder->maxhp) * 0.1f));
}

} // namespace liunian
