/*
 * Searches the character and district tables for people and places, and makes the temporary
 * characters that encounters put on the map. The searches return the rows themselves, while the
 * makers create new rows under their own keys, so changing a made character leaves its model
 * alone.
 */
#include "encounters/cast.h"

#include "life/characters.h"
#include "life/hero.h"
#include "persistence/ID.h"
#include "tables/schema/characters.h"
#include "tables/schema/world.h"

namespace liunian {

// An empty filter lets everyone through, and the power window applies in either case.
Rows<M_Npc> ordinaryCharacters(PowerWindow window, const CharacterFilter& filter)
{
    return M_Npc::FindEntities([&](const M_Npc& npc) {
        return npc.f_type == JueSeType::普通 && !npc.f_isteammate && !npc.f_area.isEmpty() &&
               window.contains(npc.f_gongli) && (!filter || filter(npc));
    });
}

bool isOfAnotherSect(const M_Npc& npc)
{
    return npc.f_menpai != hero()->f_menpai;
}

Row<M_Npc> lookalikeOf(const Row<M_Npc>& npc, const QString& key)
{
    Row<M_Npc> stranger = Duplicate(npc, key.isEmpty() ? ID::create() : key);
    stranger->f_area.clear();
    stranger->f_type = JueSeType::任务NPC橙;
    RandomName(stranger);
    return stranger;
}

Row<M_Npc> placeFoe(const Row<M_Area>& area, PowerWindow window, const TemplateFilter& filter)
{
    Row<M_Npc> foe = createStranger(window, filter);
    foe->f_type = JueSeType::任务NPC红;
    foe->f_area = area->f_name;
    return foe;
}

Rows<M_Area> freeAreas()
{
    return M_Area::FindEntities([](const M_Area& area) {
        return !area.f_islock && area.f_defaultnpc.isEmpty() && area.f_didian != DiDian::牛家村;
    });
}

Row<M_Npc> placeThing(const Row<M_Area>& area, JueSeType type, const QString& xing, const QString& ming,
                      const QString& picture)
{
    const Row<M_Npc> thing = M_Npc::NewEntity();
    thing->f_name = ID::create();
    thing->f_isescape = false;
    thing->f_type = type;
    thing->f_area = area->f_name;
    thing->f_xing = xing;
    thing->f_ming = ming;
    thing->f_touxiang = picture;
    return thing;
}

QString placeAndDistrict(const Row<M_Area>& area)
{
    return enumName(area->f_didian) + area->f_chnname;
}

} // namespace liunian
