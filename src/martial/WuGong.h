// A martial art at the level that its owner has reached. An outer art carries one move; an inner art gives health,
// a faster recovery of inner energy, and passives.
#pragma once

#include "martial/ZhaoShiAttackArea.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {

// A battle state that a move lays on when it hits.
struct WuGongBuff {
    WuGongBuff(BuffType type, BuffTarget target, int layer);

    BuffType buffType;
    BuffTarget buffTarget;
    int layers;
    int times; // Ticks of the battle clock.
    bool isDebuff;
};

struct WuGongPassive {
    BeiDongType type;
    int value;
};

struct WuGong {
    WuGong() = default;
    explicit WuGong(const M_JSWugong& jSWugong);

    // The plain blow that anyone can strike with a weapon of this kind.
    static WuGong basic(BingQiType bingqi);

    QString name;
    BingQiType bingQi = BingQiType::拳;
    WuGongRare rare = WuGongRare::基础;
    bool hasZhaoShi = false;
    float avgWeili = 0; // What an art of this grade and level is worth; moves are ranked by it.
    LianSuo_MP lianSuoMP = LianSuo_MP::无;
    LianSuo_FG lianSuoFG1 = LianSuo_FG::无;
    LianSuo_FG lianSuoFG2 = LianSuo_FG::无;

    // The move.
    int cost = 0;
    float weiLi = 0;
    float delay = 0;     // Taken off the action gauge afterwards.
    float mingZhong = 0; // Hit rate in percent.
    ZhaoShiAttackArea attackArea;
    std::vector<WuGongBuff> buffs;
    FXType zhaoShiFX = FXType::NO;
    SlashFXType slashFX = SlashFXType::NO;

    // The inner art.
    int hp = 0;
    float zhenqiUp = 0;
    std::vector<WuGongPassive> passives;
};

} // namespace liunian
