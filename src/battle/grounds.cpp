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

namespace {

const QString folder = "Scenery/";

// A ground's form for fights: the ring drawn on the martial hall's floor, the clearing trodden out of a wood, a bank or
// the open field; the other grounds are fought on as they are.
QString fightFormOf(const QString& scene)
{
    static const QHash<QString, QString> rings{{"hall", "battle/室内"},
                                               {"plain", "battle/野外"},
                                               {"river", "battle/river"},
                                               {"ghost_road", "battle/ghost_road"}};
    if (scene.startsWith("forest"))
        return folder + "battle/" + scene;
    return rings.contains(scene) ? folder + rings[scene] : QString();
}

} // namespace

QString talkSceneryOf(const M_Area& district)
{
    const QString ground = sceneryOf(district);
    return ground.endsWith("野外") ? "place/" + enumName(district.f_didian) : ground.sliced(folder.size());
}

QString fightSceneryOf(const M_Area& district)
{
    const QString ring = fightFormOf(district.f_scene);
    return ring.isEmpty() ? sceneryOf(district) : ring;
}

QString fightSceneryBefore(const QString& picture)
{
    const QString name = picture.startsWith(folder) ? picture.sliced(folder.size()) : picture;
    if (name.isEmpty() || name.startsWith("place/"))
        return {};
    if (name.startsWith("ground/")) {
        const QString ring = fightFormOf(name.sliced(QString("ground/").size()));
        return ring.isEmpty() ? folder + name : ring;
    }
    return folder + name;
}

} // namespace liunian
