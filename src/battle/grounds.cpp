#include "battle/grounds.h"

#include "engine/enums.h"
#include "tables/schema/characters.h"
#include "tables/schema/world.h"

namespace liunian {

QString sceneryOf(const M_Area& district, const M_Npc* speaker)
{
    using enum JueSeType;
    if (speaker && speaker->f_type == 挖矿)
        return "Scenery/ground/mine";
    if (speaker && (speaker->f_type == 采药 || speaker->f_type == 打猎))
        return "Scenery/ground/forest";
    if (!district.f_scene.isEmpty())
        return "Scenery/ground/" + district.f_scene;
    return "Scenery/battle/" + enumName(district.f_groundtype);
}

QString fightSceneryOf(const M_Area& district)
{
    static const QHash<QString, QString> rings{{"hall", "Scenery/battle/室内"},
                                               {"forest", "Scenery/battle/forest"},
                                               {"river", "Scenery/battle/river"},
                                               {"ghost_road", "Scenery/battle/ghost_road"}};
    return rings.value(district.f_scene, sceneryOf(district));
}

} // namespace liunian
