/*
 * Builds a fighter's profile from the row of the hero or of a character, together with the gear,
 * arts and attribute bonuses that belong to it. Each constructor first settles portrait, power and
 * gear in its own way, then calls readPerson() for what both kinds of row share. An opponent goes
 * through the character's constructor and is then rescaled by the difficulty. Changing face or
 * weapon afterwards alters the profile alone, not the rows.
 */
#include "martial/JueSe.h"

#include "engine/numbers.h"
#include "life/GongLi.h"
#include "life/attributes.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/portraits.h"
#include "martial/chains.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/portraits.h"

#include <QRegularExpression>

namespace liunian {
namespace {

WuQi weaponOf(const Row<M_XingNang>& item)
{
    if (!item)
        return {};
    return {item->f_name,  GetBingQiType(item->f_type), item->f_att, item->f_def, item->f_hp, item->f_length,
            item->f_weight};
}

FangJu armourOf(const Row<M_XingNang>& item)
{
    return item ? FangJu{item->f_name, item->f_att, item->f_def, item->f_hp, item->f_weight} : FangJu{};
}

// Gives null when no recipe of grade 一阶 fits. An empty name is refused, since it would otherwise
// match a recipe whose own f_tuzhi is empty.
Row<M_PeiFang> plainestRecipeOf(const QString& tuzhi)
{
    return M_PeiFang::FindEntity([&](const M_PeiFang& recipe) {
        return recipe.f_chanwurare == ItemRare::一阶 && !tuzhi.isEmpty() && recipe.f_tuzhi == tuzhi;
    });
}

// A character without gear of its own fights with the poorest make of what it is used to.
WuQi weaponOf(const M_Npc& npc)
{
    if (const auto item = findGear(npc.f_wq_uid))
        return weaponOf(item);
    const auto recipe = plainestRecipeOf(npc.f_wuqiname);
    if (!recipe)
        return {};
    // Every figure is the lowest that the recipe allows, except the weight, which is the highest.
    // The weapon kind comes from the character, not from the recipe.
    return {npc.f_wuqiname,  npc.f_bingqitype,    recipe->f_attmin,   recipe->f_defmin,
            recipe->f_hpmin, recipe->f_lengthmin, recipe->f_weightmax};
}

FangJu armourOf(const M_Npc& npc)
{
    if (const auto item = findGear(npc.f_fj_uid))
        return armourOf(item);
    const auto recipe = plainestRecipeOf(npc.f_fangjuname);
    return recipe ? FangJu{.name = npc.f_fangjuname, .weight = recipe->f_weightmax} : FangJu{};
}

// What the hero's row and a character's row have in common.
template <class Person>
void readPerson(JueSe& fighter, Person& person, const Rows<M_JSWugong>& arts)
{
    fighter.firstName = person.f_xing;
    fighter.lastName = person.f_ming;
    fighter.sex = person.f_sex;
    fighter.menPai = person.f_menpai;
    fighter.diWei = person.f_diwei;
    fighter.dengJi = person.f_dengji;

    // A penalty larger than the attribute gives 0, never a negative: 5 with a bonus of -8 counts
    // as 0.
    const auto total = [&](ShuXingType kind) { return std::max(0, attributeOf(person, kind) + bonusOf(person, kind)); };
    fighter.lvLi = total(ShuXingType::膂力);
    fighter.jinGu = total(ShuXingType::根骨);
    fighter.tiPo = total(ShuXingType::体魄);
    fighter.shenFa = total(ShuXingType::身法);

    fighter.neiGong = person.f_neigong;
    fighter.quanZhang = person.f_quanzhang;
    fighter.daoJian = person.f_daojian;
    fighter.qiangBang = person.f_qiangbang;
    fighter.anQi = person.f_anqi;

    for (const auto& known : arts)
        fighter.wuGongs.emplace_back(*known);
    fighter.lianSuos = reachedChains(arts, equippedGear(person));
}

} // namespace

JueSe::JueSe(const Row<M_ZhuJue>& zhujue)
    : portrait(heroPortrait()), gongLi(fightPowerOf(*zhujue)), wuQi(weaponOf(findGear(zhujue->f_wq1_uid))),
      spareWuQi(weaponOf(findGear(zhujue->f_wq2_uid))), fangJu(armourOf(findGear(zhujue->f_fj_uid)))
{
    readPerson(*this, *zhujue, heroArts());
    // The first slot was loaded as the weapon in hand. If the row says the two are exchanged,
    // swapping here also brings the swap ID to 1, in step with the row.
    if (zhujue->f_wuqiswap)
        swapWuqi();
    // Read after the swap, so the question is whether the weapon that is not in hand exists.
    m_canSwapWuqi = !spareWuQi.name.isEmpty();
}

JueSe::JueSe(const Row<M_Npc>& npc)
    : portrait(portraitOf(*npc)), gongLi(npc->f_gongli), wuQi(weaponOf(*npc)), fangJu(armourOf(*npc))
{
    readPerson(*this, *npc, artsOf(npc->f_name));
}

void JueSe::wearFaceOfCopy(const M_Npc& npc, int copy)
{
    static const QRegularExpression number("\\d+$");
    const QString kind = QString(npc.f_touxiang).remove(number);
    // The candidates are the bare kind and the kind followed by one digit from 0 to 9, without the
    // face already worn and without names that have no M_Face row.
    QStringList others;
    for (int digit = -1; digit < 10; ++digit) {
        const QString face = digit < 0 ? kind : kind + QString::number(digit);
        if (face != npc.f_touxiang && M_Face::GetEntity(face))
            others << face;
    }
    // Copy 0 keeps its own face. The rest take the others in turn and then start again: with three
    // others, copies 1 to 4 get the first, second, third and first.
    if (!others.isEmpty() && copy > 0)
        portrait = portraitOf(others[(copy - 1) % others.size()]);
}

// 刀 and 剑 share one figure, 枪 and 棍 another; a kind without a case of its own falls back on
// neiGong.
int JueSe::masteryOf(BingQiType bingqi) const
{
    switch (bingqi) {
    case BingQiType::拳: return quanZhang;
    case BingQiType::刀:
    case BingQiType::剑: return daoJian;
    case BingQiType::枪:
    case BingQiType::棍: return qiangBang;
    case BingQiType::暗器: return anQi;
    default: return neiGong;
    }
}

void JueSe::swapWuqi()
{
    std::swap(wuQi, spareWuQi);
    // Flips between 0 and 1, so a second swap restores both the weapons and the ID.
    m_swapID = 1 - m_swapID;
}

DuiShou::DuiShou(const Row<M_Npc>& npc) : JueSe(npc)
{
    // The base constructor has already filled in the row's own figures. The power is now counted
    // anew with the difficulty's factor, and the four attributes, bonuses included, are multiplied
    // by it: 15 at a factor of 1.2 becomes 18. Masteries, arts and gear stay unscaled.
    const float percent = GetPercent(option()->f_diffcult);
    gongLi = GongLi::Count(npc, percent);
    for (int* attribute : {&lvLi, &jinGu, &tiPo, &shenFa})
        *attribute = roundToInt(percent * float(*attribute));
}

} // namespace liunian
