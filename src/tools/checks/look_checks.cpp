/*
 * Compares what the tables would put before the player's eyes and turns each fault into a line of
 * text. People are compared in pairs through one shared DrawnHeads, districts singly against the
 * ground pictures. Both functions return plain lists, empty when nothing is wrong, so they can be
 * used without a Checker. The check at the end reports each of their lines as a failure.
 */
#include "tools/checks/look_checks.h"

#include "tables/schema/characters.h"
#include "tables/schema/portraits.h"
#include "tables/schema/world.h"
#include "tools/checks/Checker.h"
#include "tools/generators/drawn_heads.h"
#include "tools/generators/face_likeness.h"

namespace liunian {

QStringList facesAlike()
{
    QStringList faults;
    DrawnHeads heads;
    std::vector<std::pair<Row<M_Npc>, Row<M_Face>>> looks;
    for (const Row<M_Npc>& npc : M_Npc::FindEntities(isNamedPerson)) {
        // A person whose f_touxiang names no face row has nothing to compare and is passed over.
        if (const auto face = M_Face::GetEntity(npc->f_touxiang))
            looks.emplace_back(npc, face);
    }
    for (size_t a = 0; a < looks.size(); ++a) {
        // Starting behind `a` takes each pair once and nobody against himself: 100 people make
        // 4950 pairs.
        for (size_t b = a + 1; b < looks.size(); ++b) {
            if (isOnePerson(*looks[a].first, *looks[b].first))
                continue;
            const double apart = heads.distance(*looks[a].second, *looks[b].second);
            if (apart < DrawnHeads::leastApart)
                faults << QString("%1 and %2 look alike: %3")
                              .arg(looks[a].first->f_name, looks[b].first->f_name,
                                   apart == 0 ? QString("the same head")
                                              : QString("their heads differ by %1").arg(apart, 0, 'f', 4));
        }
    }
    return faults;
}

QStringList districtsWithoutGround()
{
    QStringList faults;
    M_Area::ForEachEntity([&](const M_Area& area) {
        if (area.f_groundtype == BattleBackGround::室内 && area.f_scene.isEmpty())
            faults << QString("%1 (%2) is a room of no kind").arg(area.f_name, area.f_chnname);
        else if (!area.f_scene.isEmpty() && !Checker::hasPicture("Scenery/ground/" + area.f_scene))
            faults << QString("%1 (%2) is a %3, which has no ground").arg(area.f_name, area.f_chnname, area.f_scene);
    });
    return faults;
}

namespace {

const ContentCheck looks([](Checker& check) {
    for (const QString& fault : facesAlike() + districtsWithoutGround())
        check.expect(false, fault);
});

} // namespace
} // namespace liunian
