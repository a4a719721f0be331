/*
 * Flattens a move or a fighter into the map of facts that the base hint exposes to the view. The
 * two factsOf overloads do the work, and each hint's constructor calls the one for its argument.
 * The map is built only then, so a hint left open keeps the figures of that moment.
 */
#include "screens/battle/battle_hints.h"

#include "engine/rich_text.h"
#include "life/rarity_colours.h"
#include "martial/art_display.h"

namespace liunian {
namespace {

QVariantMap factsOf(const ZhaoShi& move)
{
    QStringList effects;
    for (const WuGongBuff& buff : move.buffs)
        effects.append(stateLabel(buff.buffType, buff.layers));
    // A weiLi of 0 or less leaves power empty instead of showing a zero; 1.5 is shown as 1.50.
    return {{"icon", weaponIconOf(move.bingQi)},
            {"name", colored(move.name, DarkColor2(move.rare))},
            {"cost", move.cost},
            {"power", move.weiLi > 0 ? QString::number(move.weiLi, 'f', 2) : QString()},
            {"effects", effects.join(' ')}};
}

QVariantMap factsOf(const BattleJueSe& fighter)
{
    const auto describe = [](const Buff& buff) {
        return QVariantMap{
            {"icon", stateIconOf(buff.type)}, {"name", stateLabel(buff.type, buff.layer)}, {"desc", buff.getDesc()}};
    };
    return {{"portrait", fighter.jueSe.portrait},
            {"side", int(fighter.jueSeType)},
            {"name", fighter.jueSe.name()},
            {"hp", fighter.hp},
            {"maxHp", fighter.maxhp},
            {"qi", fighter.zhenqi()},
            {"maxQi", fighter.maxzhenqi},
            {"states", listOf(fighter.buffs.all(), describe)}};
}

} // namespace

ZhaoShiHint::ZhaoShiHint(const ZhaoShi& move) : BattleHint(factsOf(move)) {}

JueSeHint::JueSeHint(const BattleJueSe& fighter) : BattleHint(factsOf(fighter)) {}

} // namespace liunian
