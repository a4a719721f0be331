// The columns in which a piece of equipment, and the rule that rolls it, keep each of the four attributes.
#pragma once

#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"

#include <array>

namespace liunian {

struct GearBonus {
    ShuXingType attribute;
    int M_XingNang::*forged;
    int M_XingNang::*engraved;
    // Whether a recipe or an inscription always raises the attribute.
    bool M_PeiFang::*fixedByRecipe;
    bool M_GMingKe::*fixedByInscription;
};

inline constexpr std::array<GearBonus, 4> gearBonuses{{
    {ShuXingType::膂力, &M_XingNang::f_lvli, &M_XingNang::f_mingke_lvli, &M_PeiFang::f_guding_lv,
     &M_GMingKe::f_guding_lv},
    {ShuXingType::根骨, &M_XingNang::f_gengu, &M_XingNang::f_mingke_gengu, &M_PeiFang::f_guding_gengu,
     &M_GMingKe::f_guding_gengu},
    {ShuXingType::体魄, &M_XingNang::f_tipo, &M_XingNang::f_mingke_tipo, &M_PeiFang::f_guding_tipo,
     &M_GMingKe::f_guding_tipo},
    {ShuXingType::身法, &M_XingNang::f_shenfa, &M_XingNang::f_mingke_shenfa, &M_PeiFang::f_guding_shenfa,
     &M_GMingKe::f_guding_shenfa},
}};

} // namespace liunian
