/*
 * Looks up the three districts of the hero's sect by a fixed table of keys, with the sect read
 * afresh on each call.
 */
#include "quests/sect/sect_grounds.h"

#include "life/hero.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian {

SectGrounds heroSectGrounds()
{
    static const QMap<MenPai, std::array<QString, 3>> keys{
        {MenPai::少林寺, {"sss_fzy", "sss_sm", "sss_ml"}},     {MenPai::武当派, {"wds_zxdd", "wds_jjc", "wds_sl"}},
        {MenPai::丐帮, {"gbzd_zst", "gbzd_dm", "gbzd_xsl"}},   {MenPai::逍遥派, {"pmf_ljg", "pmf_sm", "pfm_sl"}},
        {MenPai::古墓派, {"hsrm_zt", "hsrm_gmrk", "hsrm_md"}}, {MenPai::日月神教, {"hmy_cdd", "hmy_sm", "hmy_sy"}},
        {MenPai::五毒教, {"mj_djt", "mj_rk", "mj_wdl"}},
    };
    // The keys unpack in the order hall, gate, wilds, so every entry must keep it. A sect without
    // an entry gives three empty keys instead of an error, hence the precondition on the caller.
    const auto [hall, gate, wilds] = keys.value(hero()->f_menpai);
    return {M_Area::GetEntity(hall), M_Area::GetEntity(gate), M_Area::GetEntity(wilds)};
}

} // namespace liunian
