// The columns of a character that belong together, so that the generators can treat all attributes, and all life
// skills, alike.
#pragma once

#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"

#include <array>

namespace liunian {

// Teammates grow to this level, and a character's talent is what it has become by then.
inline constexpr int fullyGrownLevel = 10;

struct GrowingColumn {
    int M_Npc::*value;
    int M_Npc::*base;
    float M_Npc::*gain;
};

inline constexpr std::array<GrowingColumn, 4> attributeColumns{{
    {&M_Npc::f_lvli, &M_Npc::f_lvli_0, &M_Npc::f_lvli_up},
    {&M_Npc::f_gengu, &M_Npc::f_gengu_0, &M_Npc::f_gengu_up},
    {&M_Npc::f_tipo, &M_Npc::f_tipo_0, &M_Npc::f_tipo_up},
    {&M_Npc::f_shenfa, &M_Npc::f_shenfa_0, &M_Npc::f_shenfa_up},
}};

// Mining, herb picking, hunting, forging, alchemy, tailoring.
inline constexpr std::array<GrowingColumn, 6> lifeSkillColumns{{
    {&M_Npc::f_wakuang, &M_Npc::f_wakuang_0, &M_Npc::f_wakuang_up},
    {&M_Npc::f_caiyao, &M_Npc::f_caiyao_0, &M_Npc::f_caiyao_up},
    {&M_Npc::f_dalie, &M_Npc::f_dalie_0, &M_Npc::f_dalie_up},
    {&M_Npc::f_duanzao, &M_Npc::f_duanzao_0, &M_Npc::f_duanzao_up},
    {&M_Npc::f_liandan, &M_Npc::f_liandan_0, &M_Npc::f_liandan_up},
    {&M_Npc::f_caifeng, &M_Npc::f_caifeng_0, &M_Npc::f_caifeng_up},
}};

struct Hobby {
    ItemType goods;
    bool M_Npc::*isLiked;
};

inline constexpr std::array<Hobby, 6> hobbies{{
    {ItemType::琴谱, &M_Npc::f_l_qin},
    {ItemType::棋谱, &M_Npc::f_l_qi},
    {ItemType::书法, &M_Npc::f_l_shu},
    {ItemType::绘画, &M_Npc::f_l_hua},
    {ItemType::茶类, &M_Npc::f_l_cha},
    {ItemType::酒类, &M_Npc::f_l_jiu},
}};

// An ordinary person who stands on the map.
inline bool isResident(const M_Npc& npc)
{
    return npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty();
}

// Masters count because the hardest difficulty makes ordinary people of them.
inline bool isResidentOrMaster(const M_Npc& npc)
{
    return (npc.f_type == JueSeType::普通 || npc.f_type == JueSeType::高人) && !npc.f_area.isEmpty();
}

} // namespace liunian
