/*
 * Casts the figures and picks the places that sect duties are staged with, mostly by filtered
 * queries on the game's tables. Both character builders make a new row first and then pass it
 * through cast, which gives it its quest role. An empty name, a null row or an empty list means
 * that nothing fitted.
 */
#include "quests/sect/duty_cast.h"

#include "engine/random.h"
#include "life/characters.h"
#include "persistence/ID.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/world.h"

namespace liunian {

QString drawSurname()
{
    const auto surnames = M_Xing::FindEntities([](const M_Xing& xing) { return !xing.f_name.isEmpty(); });
    return surnames.empty() ? QString() : pick(surnames)->f_name;
}

QString drawGivenName(Sex sex)
{
    const auto names = M_Ming::FindEntities([&](const M_Ming& ming) { return ming.f_sex == sex; });
    return names.empty() ? QString() : pick(names)->f_name;
}

namespace {

// Changes the very row it is given and returns the same handle, so callers hand it a fresh row.
// Clearing the two flags keeps a copied companion or instructor from carrying that standing into
// the quest.
Row<M_Npc> cast(const Row<M_Npc>& npc, JueSeType type, const QString& area, bool isHidden)
{
    npc->f_type = type;
    npc->f_area = area;
    npc->f_isescape = isHidden;
    npc->f_isteammate = false;
    npc->f_isjiaotou = false;
    return npc;
}

} // namespace

Row<M_Npc> copyFor(const Row<M_Npc>& npc, const QString& key, JueSeType type, const QString& area, bool isHidden)
{
    return cast(Duplicate(npc, key.isEmpty() ? ID::create() : key), type, area, isHidden);
}

Row<M_Npc> fighterFor(PowerWindow window, const TemplateFilter& filter, JueSeType type, const QString& area,
                      bool isHidden, const QString& id)
{
    const Row<M_NpcGongLi> level = drawTemplate(window, filter);
    // No template may fit the window and filter; the caller then gets null and must check for it.
    return level ? cast(createNPC(level, id), type, area, isHidden) : nullptr;
}

Rows<M_Area> openDistricts(const QList<DiDian>& places, const QString& except)
{
    return M_Area::FindEntities([&](const M_Area& area) {
        return places.contains(area.f_didian) && !area.f_islock && area.f_defaultnpc.isEmpty() && area.f_name != except;
    });
}

} // namespace liunian
