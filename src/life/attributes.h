// Reaching a column of the hero or a character by what it stands for: an attribute, or a weapon class's mastery.
#pragma once

#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"

#include <array>

namespace liunian {

inline constexpr std::array allAttributes{ShuXingType::膂力, ShuXingType::根骨, ShuXingType::体魄, ShuXingType::身法};

// No attribute grows beyond this, unless it is the hero's and its ceiling has been shifted.
inline constexpr int attributeCeiling = 999;

// What one attribute has above the ceiling goes to the others, point by point, for as long as any has room.
void spreadOverflow(std::array<int, 4>& values);

namespace detail {
inline int& byAttribute(ShuXingType attribute, int& lvli, int& gengu, int& tipo, int& shenfa)
{
    switch (attribute) {
    case ShuXingType::根骨: return gengu;
    case ShuXingType::体魄: return tipo;
    case ShuXingType::身法: return shenfa;
    default: return lvli;
    }
}
} // namespace detail

// The trained value of an attribute, of the hero or a character.
template <class Person>
int& attributeOf(Person& person, ShuXingType attribute)
{
    return detail::byAttribute(attribute, person.f_lvli, person.f_gengu, person.f_tipo, person.f_shenfa);
}

// What gear, titles, the sect and injuries add to it.
inline int& bonusOf(M_ZhuJue& zhuJue, ShuXingType attribute)
{
    return detail::byAttribute(attribute, zhuJue.f_lvli_plus, zhuJue.f_genfu_plus, zhuJue.f_tipo_plus,
                               zhuJue.f_shenfa_plus);
}

inline int& bonusOf(M_Npc& npc, ShuXingType attribute)
{
    return detail::byAttribute(attribute, npc.f_lvli_plus, npc.f_gengu_plus, npc.f_tipo_plus, npc.f_shenfa_plus);
}

// How far the ceiling of the hero's attribute is shifted.
inline int& ceilingShiftOf(M_ZhuJue& zhuJue, ShuXingType attribute)
{
    return detail::byAttribute(attribute, zhuJue.f_lvli_max_plus, zhuJue.f_gengu_max_plus, zhuJue.f_tipo_max_plus,
                               zhuJue.f_shenfa_max_plus);
}

// The mastery that serves a weapon class, of the hero or a character.
template <class Person>
auto& masteryOf(Person& person, BingQiType weapon)
{
    switch (weapon) {
    case BingQiType::刀:
    case BingQiType::剑: return person.f_daojian;
    case BingQiType::枪:
    case BingQiType::棍: return person.f_qiangbang;
    case BingQiType::暗器: return person.f_anqi;
    case BingQiType::内功: return person.f_neigong;
    default: return person.f_quanzhang;
    }
}

} // namespace liunian
