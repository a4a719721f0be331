/*
 * Fetches the rows that describe the current life and answers common questions about them. The
 * hero, the options and the led sect are each read under key 0, and the other functions build on
 * those lookups. Those that read the hero's fields do not test for a missing row, so a hero must
 * exist before they are called.
 */
#include "life/hero.h"

#include "life/bag_items.h"
#include "life/characters.h"
#include "life/sects.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

namespace liunian {

Row<M_ZhuJue> hero()
{
    return M_ZhuJue::GetEntity(0);
}

Row<M_Option> option()
{
    return M_Option::GetEntity(0);
}

Row<M_MenPaiInfo> sectInfo()
{
    return M_MenPaiInfo::GetEntity(0);
}

bool isNormalMode(const Row<M_Option>& game)
{
    return game->f_zhujue == GameZhuJue::普通;
}

int heroPowerInHand()
{
    const auto zhuJue = hero();
    // A nonzero `f_wuqiswap` selects the second slot's rating.
    return zhuJue->f_wuqiswap != 0 ? zhuJue->f_gongli2 : zhuJue->f_gongli1;
}

int fightPowerOf(const M_ZhuJue& zhuJue)
{
    return std::max(zhuJue.f_gongli1, zhuJue.f_gongli2);
}

int heroPowerInFight()
{
    return fightPowerOf(*hero());
}

Rows<M_XingNang> heroItems()
{
    return itemsOf(heroKey);
}

Rows<M_JSWugong> heroArts()
{
    return artsOf(heroKey);
}

Rows<M_Npc> teammates()
{
    return M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_isteammate; });
}

Row<M_Npc> steward(MenPai sect)
{
    auto speaker = M_Npc::FindEntity([&](const M_Npc& npc) { return npc.f_isguanshiren && npc.f_menpai == sect; });
    // For 江湖 the search ends here, so no deputy or ranking member stands in.
    if (speaker || sect == MenPai::江湖)
        return speaker;
    // The profile's deputy is fetched by key alone and goes before any ranking member.
    if (const SectProfile* profile = profileOf(sect)) {
        if (const auto deputy = M_Npc::GetEntity(QString(profile->deputy)))
            return deputy;
    }

    const auto members = M_Npc::FindEntities(
        [&](const M_Npc& npc) { return npc.f_menpai == sect && isCommoner(npc) && !npc.f_area.isEmpty(); });
    for (const auto& member : members) {
        // The strict comparison keeps the first one found among members of equal rank.
        if (!speaker || member->f_diwei > speaker->f_diwei)
            speaker = member;
    }
    return speaker;
}

Row<M_Npc> heroSteward()
{
    return steward(hero()->f_menpai);
}

QString fullName(const Row<M_Npc>& npc)
{
    return npc->f_xing + npc->f_ming;
}

QString fullName(const Row<M_ZhuJue>& zhuJue)
{
    return zhuJue->f_xing + zhuJue->f_ming;
}

} // namespace liunian
