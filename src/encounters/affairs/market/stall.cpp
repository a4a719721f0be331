/*
 * Finds faces and free districts for a travelling trader, then sets the trader up from them.
 * findStalls() fills the two lists that setUp() picks from, so a search has to succeed before a
 * trader is made. The district lookups work for any character and cope with an area that has no
 * row: the name comes back empty, and the scenery falls back to a fixed one.
 */
#include "encounters/affairs/market/stall.h"

#include "battle/grounds.h"
#include "encounters/cast.h"
#include "engine/random.h"
#include "life/characters.h"
#include "persistence/ID.h"
#include "tables/schema/characters.h"
#include "tables/schema/world.h"

namespace liunian {

Rows<M_Npc> shopkeepers()
{
    return M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_xing == "掌" && npc.f_ming == "柜"; });
}

bool Stall::findStalls(Rows<M_Area> areas)
{
    m_faces = shopkeepers();
    m_areas = std::move(areas);
    return !m_faces.empty() && !m_areas.empty();
}

bool Stall::findStalls()
{
    return findStalls(freeAreas());
}

Row<M_Npc> Stall::setUp(const QString& xing, const QString& ming, JueSeType type, const QString& key)
{
    m_area = pick(m_areas);
    // The shopkeeper is only the model: name, type and area are changed on the copy, so the
    // shopkeeper keeps his own.
    Row<M_Npc> trader = Duplicate(pick(m_faces), key.isEmpty() ? ID::create() : key);
    trader->f_xing = xing;
    trader->f_ming = ming;
    trader->f_type = type;
    trader->f_area = m_area->f_name;
    return trader;
}

QVariantMap Stall::where() const
{
    const Row<M_Npc> trader = character();
    return {{"didian", districtOf(*trader)}, {"scenery", sceneryOf(*trader)}};
}

void Stall::clearStage()
{
    Delete(character(), true);
}

QString districtOf(const M_Npc& npc)
{
    const Row<M_Area> area = M_Area::GetEntity(npc.f_area);
    return area ? placeAndDistrict(area) : QString();
}

QString sceneryOf(const M_Npc& npc)
{
    const Row<M_Area> area = M_Area::GetEntity(npc.f_area);
    if (!area)
        return "place/扬州";
    return talkSceneryOf(*area);
}

} // namespace liunian

namespace liunian {

void withdrawUndo(QuestDialogueInfo& info)
{
    info.variables["showads"] = false;
}

} // namespace liunian
