/*
 * Turns the row of a known art into the art as its owner fights with it, and supplies the plain
 * blow of a weapon kind. The constructor joins the art's design with the figures of the level
 * reached, then fills either the fields of an inner art or those of a move, depending on the kind.
 * A basic move takes its fighting figures from a constant array instead, and only its attack area
 * is looked up by name.
 */
#include "martial/WuGong.h"

#include "engine/log.h"
#include "life/display_texts.h"
#include "life/number_tables.h"
#include "martial/art_training.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

#include <array>

namespace liunian {
namespace {

struct BasicMove {
    const char* area;
    float power;
    float delay;
    float hitRate;
    SlashFXType slash;
    FXType hit;
};

// By BingQiType.
constexpr std::array<BasicMove, 6> basicMoves{{
    {"基础拳掌", 11.12f, 330, 99, SlashFXType::Quan_JiChu, FXType::ExplosionNovaSmallFire},
    {"基础刀剑", 49.75f, 445, 92, SlashFXType::Dao_JiChu, FXType::SwordHitRed},
    {"基础刀剑", 18.08f, 360, 97, SlashFXType::Jian_JiChu, FXType::SwordHitBlue},
    {"基础枪棒", 56.42f, 500, 93, SlashFXType::Qiang_JiChu, FXType::SwordHitYellow},
    {"基础枪棒", 27.07f, 400, 95, SlashFXType::Gun_JiChu, FXType::ExplosionNovaSmallBlue},
    {"基础暗器", 83.06f, 750, 90, SlashFXType::AnQi_JiChu, FXType::BulletExplosionPink},
}};

constexpr float basicMoveWorth = 18;

// The level's f_b1value to f_b3value are the strengths of the passives here, while readMove()
// reads the same columns as layers of battle states.
void readInnerArt(WuGong& art, const M_GWuGong& design, const M_GWuGongDetail& level)
{
    art.hp = level.f_hp;
    art.zhenqiUp = level.f_zhenqiup;
    art.passives = {{design.f_beidong1, level.f_b1value},
                    {design.f_beidong2, level.f_b2value},
                    {design.f_beidong3, level.f_b3value}};
    // Unused slots carry NO and are dropped, so whoever walks the list meets real passives only.
    std::erase_if(art.passives, [](const WuGongPassive& passive) { return passive.type == BeiDongType::NO; });
}

void readMove(WuGong& art, const M_GWuGong& design, const M_GWuGongDetail& level)
{
    art.hasZhaoShi = true;
    art.cost = design.f_cost;
    art.weiLi = level.f_weili;
    art.delay = float(design.f_jiange);
    art.mingZhong = float(design.f_mingzhong);
    art.attackArea = ZhaoShiAttackArea::named(design.f_attackareaname);
    art.zhaoShiFX = design.f_hitfx;
    art.slashFX = design.f_slashfx;
    art.buffs = {{design.f_buff1, design.f_bufftarget1, level.f_b1value},
                 {design.f_buff2, design.f_bufftarget2, level.f_b2value},
                 {design.f_buff3, design.f_bufftarget3, level.f_b3value}};
    // All three slots are built before the unused ones go, which is why the WuGongBuff constructor
    // has to accept NO.
    std::erase_if(art.buffs, [](const WuGongBuff& buff) { return buff.buffType == BuffType::NO; });
}

} // namespace

// The debuff test leans on the order of BuffType: whatever comes after 聚气 counts as harmful, so a
// new state must be placed on the proper side of it. NO gets a time of 0 without a call to
// GetBuffTime().
WuGongBuff::WuGongBuff(BuffType type, BuffTarget target, int layer)
    : buffType(type), buffTarget(target), layers(layer), times(type == BuffType::NO ? 0 : GetBuffTime(type)),
      isDebuff(type > BuffType::聚气)
{
}

WuGong::WuGong(const M_JSWugong& jSWugong) : bingQi(jSWugong.f_wugongtype)
{
    const int lv = jSWugong.f_currentlv;
    const auto design = artOf(jSWugong);
    const auto level = artLevel(jSWugong);
    // Without a design or a level the art keeps its defaults apart from bingQi: no name, no move
    // and a worth of 0.
    if (!design || !level) {
        logError(QString("No level %1 of the art %2").arg(lv).arg(jSWugong.f_wugongname));
        return;
    }

    name = design->f_chnname;
    rare = design->f_rare;
    lianSuoMP = design->f_liansuo_mp;
    lianSuoFG1 = design->f_liansuo_fg1;
    lianSuoFG2 = design->f_liansuo_fg2;
    // The worth depends on grade and level together; where no row has both, it stays 0.
    if (const auto worth =
            M_GWeiLi::FindEntity([&](const M_GWeiLi& row) { return row.f_rare == rare && row.f_lv == lv; }))
        avgWeili = worth->f_avgweili;

    if (bingQi == BingQiType::内功)
        readInnerArt(*this, *design, *level);
    else
        readMove(*this, *design, *level);
}

WuGong WuGong::basic(BingQiType bingqi)
{
    // The array ends with 暗器, so a kind beyond it would index past the end; it strikes with the
    // fist instead.
    if (bingqi > BingQiType::暗器)
        bingqi = BingQiType::拳;
    const BasicMove& move = basicMoves[size_t(bingqi)];

    // The grade keeps its default 基础, by which ZhaoShi::isBasic() knows the blow, and the cost
    // stays 0.
    WuGong art;
    art.name = JiChuZhaoShi(bingqi);
    art.bingQi = bingqi;
    art.hasZhaoShi = true;
    art.avgWeili = basicMoveWorth;
    art.weiLi = move.power;
    art.delay = move.delay;
    art.mingZhong = move.hitRate;
    art.attackArea = ZhaoShiAttackArea::named(move.area);
    art.zhaoShiFX = move.hit;
    art.slashFX = move.slash;
    return art;
}

} // namespace liunian
