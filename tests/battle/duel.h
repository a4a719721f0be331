// Plain fighters whose figures a test can work out by hand.
#pragma once

#include "battle/BattleLayer.h"
#include "support/GameTest.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/world.h"

namespace liunian {

// 100 in every attribute, a sword of the usual make and no arts: 220 health.
inline JueSe swordsman()
{
    JueSe fighter;
    fighter.lvLi = fighter.jinGu = fighter.tiPo = fighter.shenFa = fighter.neiGong = fighter.gongLi = 100;
    fighter.wuQi = {.name = "剑", .bingQi = BingQiType::剑, .length = 3.5f, .weight = 3.5f};
    fighter.fangJu.weight = 6.5f;
    return fighter;
}

// A sword move that never misses.
inline WuGong swordArt(int cost = 2, WuGongRare rare = WuGongRare::进阶)
{
    WuGong art = WuGong::basic(BingQiType::剑);
    art.rare = rare;
    art.cost = cost;
    art.weiLi = art.avgWeili = 30;
    art.mingZhong = 1000;
    return art;
}

inline JueSe with(JueSe fighter, const WuGong& art)
{
    fighter.wuGongs.push_back(art);
    return fighter;
}

inline JueSe withPassive(JueSe fighter, BeiDongType type, int value)
{
    fighter.wuGongs.emplace_back().passives = {{type, value}};
    return fighter;
}

inline JueSe withChain(JueSe fighter, BeiDongType type, float value1, float value2 = 0)
{
    const Row<M_GLianSuo> chain = fighter.lianSuos.emplace_back(M_GLianSuo::NewEntity());
    chain->f_beidong = type;
    chain->f_value1 = value1;
    chain->f_value2 = value2;
    return fighter;
}

inline Buff stateOf(BuffType type, int layers)
{
    return Buff({type, BuffTarget::Target, layers});
}

// The hero stands at the centre and faces the first foe, who stands just above and faces back.
struct Duel : BattleView {
    explicit Duel(const ScenesParam::BattleParams& params) : fight(params, normalField, *this)
    {
        hero.pos = {0, 0};
        foe.pos = {0, 80};
    }
    explicit Duel(const JueSe& ours = swordsman(), const JueSe& theirs = swordsman())
        : Duel({ours, {}, {theirs}, BattleBackGround::野外})
    {
    }

    // With the hero's last move, from where the hero stands.
    AttackResult strike() { return attack(hero, foe, {hero.pos, 90, &hero.zhaoshi.back(), true}); }

    void showBlow(const BattleJueSe& fighter, const ZhaoShi&) override { blows.push_back(fighter.ID); }
    void showEnd(bool hasWon) override { isWin = hasWon; }

    BattleLayer fight;
    BattleJueSe& hero = fight.hero();
    BattleJueSe& foe = fight.fighters().back();
    std::vector<int> blows;
    std::optional<bool> isWin;
};

inline void pass(BattleJueSe& fighter, int ticks)
{
    for (int tick = 0; tick < ticks; ++tick)
        fighter.Rounding();
}

} // namespace liunian
