/*
 * Turns what happens in a fight into signals for the view to draw. A method takes the fighter,
 * move or result it is given, works out the place, look or text, and emits. No state is kept
 * between calls, so places and the frame are read at the moment of the call. The slash, the burst
 * and the numbers are separate signals, and one event can raise more than one of them.
 */
#include "screens/battle/BattleEffect.h"

#include "battle/BattleView.h"
#include "frame/sound.h"
#include "screens/battle/BattleContent.h"
#include "screens/battle/effect_looks.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Weapon kinds without a case of their own share the default sound.
SE hitSoundOf(BingQiType bingqi)
{
    switch (bingqi) {
    case BingQiType::刀: return SE::BeiJi_Dao;
    case BingQiType::剑: return SE::BeiJi_Jian;
    case BingQiType::枪: return SE::BeiJi_Qiang;
    case BingQiType::棍: return SE::BeiJi_Gun;
    case BingQiType::暗器: return SE::BeiJi_Anqi;
    default: return SE::BeiJi_Quan;
    }
}

} // namespace

QPointF BattleEffect::placeOf(const BattleJueSe& fighter) const
{
    return m_board.pieceOf(fighter).place();
}

void BattleEffect::showAttackCharge(const BattleJueSe& fighter, const ZhaoShi& move)
{
    if (!move.isBasic())
        emit charged(placeOf(fighter), move.name, move.rare > WuGongRare::上乘, fighter.jueSe.portrait);
}

void BattleEffect::showSlashFX(const BattleJueSe& fighter, const ZhaoShi& move)
{
    // A move with no look draws no slash here; the struck area and the lunge are shown by the
    // scene regardless.
    const QVariantMap look = lookOf(move.slashFX);
    if (look.isEmpty())
        return;
    const ViewFrame& frame = m_board.frame();
    // The frame's scale has a part for each axis, so a length on the field depends on its
    // direction in the view. Heading and reach are therefore both converted along the fighter's
    // facing, while the spread goes out as the move gives it.
    const QVariantMap blow{{"place", frame.toView(fighter.pos)},
                           {"heading", frame.headingOf(fighter.facing)},
                           {"reach", frame.lengthAlong(fighter.facing, move.attackArea.reach())},
                           {"spread", move.attackArea.squaldParam.angle}};
    emit slashed(look, blow, isBigMove(move.slashFX));
}

void BattleEffect::showHurt(const BattleJueSe& target, const ZhaoShi& move)
{
    Play(hitSoundOf(move.bingQi));
    if (const QVariantMap look = lookOf(move.zhaoShiFX); !look.isEmpty())
        emit burst(look, placeOf(target));
}

void BattleEffect::showDamage(const BattleJueSe& fighter, const AttackResult& result)
{
    // Healing bursts and is then counted like any other result.
    if (result.damageType == DamageType::HuiFu)
        emit burst(lookOf(FXType::HealOnce), placeOf(fighter));
    emit counted(placeOf(fighter), damageText(result));
}

void BattleEffect::showRest(const BattleJueSe& fighter)
{
    const bool isHero = fighter.jueSeType == BattleJueSeType::ZhuJue;
    emit counted(placeOf(fighter), isHero ? "<color=#f3d9a4><size=52>没罩住人 · 调息</size></color>"
                                          : "<color=#f3d9a4><size=52>调息</size></color>");
}

// The damage type is settled first, and only a normal hit goes on to be marked by side. A normal
// 120 from CeMian reads 侧120 and from neither marked side plain 120; healing gives +120, and a
// dodge drops the number.
QString damageText(const AttackResult& result)
{
    const QString amount = QString::number(result.Damage);
    switch (result.damageType) {
    case DamageType::ZhongDu: return "<color=#29e732><size=64>毒</size></color>" + amount;
    case DamageType::ShanBi: return "<color=#adefed>闪避</color>";
    case DamageType::HuiFu: return "<color=#1efe33><size=96>+" + amount + "</size></color>";
    case DamageType::Normal: break;
    }
    switch (result.side) {
    case AttackSide::CeMian: return "<color=#ffa84b><size=64>侧</size></color>" + amount;
    case AttackSide::BeiMian: return "<color=#ff5252><size=64>背</size></color>" + amount;
    default: return amount;
    }
}

} // namespace liunian
