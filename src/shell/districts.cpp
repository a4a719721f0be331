/*
 * Answers who stands where, reading the f_area of characters and the districts' own rows.
 * presentIn sorts the people of a district, and greeterOf relies on that order when it takes the
 * first with business. Characters marked f_isescape count as absent throughout.
 */
#include "shell/districts.h"

#include "dialogue/GameDialogue.h"
#include "tables/schema/characters.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

bool existsForQuest(JueSeType kind)
{
    using enum JueSeType;
    constexpr JueSeType kinds[] = {任务NPC橙, 任务NPC红, 任务互动橙, 任务互动红, 打扫, 挑水, 砍柴};
    return std::ranges::find(kinds, kind) != std::end(kinds);
}

bool hasBusiness(const Row<M_Npc>& npc)
{
    // Quest figures are settled by their type, which spares collecting their menu.
    if (existsForQuest(npc->f_type))
        return true;
    const QVariantMap menu = GameDialogue::collectMenu(npc).variables;
    // A menu without these entries yields an empty string and false, hence no business.
    return !menu.value("mission1").toString().isEmpty() || menu.value("isjiaoyi").toBool();
}

} // namespace

Rows<M_Area> districtsOf(DiDian place)
{
    return M_Area::FindEntities([&](const M_Area& district) { return district.f_didian == place; });
}

Rows<M_Npc> presentIn(const QString& district)
{
    // The order is that of the JueSeType enumerators, so moving one changes who greets first.
    return M_Npc::FindEntities([&](const M_Npc& npc) { return npc.f_area == district && !npc.f_isescape; },
                               [](const M_Npc& a, const M_Npc& b) { return a.f_type < b.f_type; });
}

Row<M_Npc> greeterOf(const M_Area& district)
{
    const Rows<M_Npc> people = presentIn(district.f_name);
    auto greeter = std::ranges::find_if(people, hasBusiness);
    // The host is sought among those present, so one who has left or moved away does not greet.
    if (greeter == people.end())
        greeter = std::ranges::find(people, M_Npc::GetEntity(district.f_defaultnpc));
    return greeter == people.end() ? nullptr : *greeter;
}

DiQuInfo whereIs(const Row<M_Npc>& npc)
{
    // The null test comes first because f_isescape is read right after it.
    const Row<M_Area> district = npc && !npc->f_isescape ? M_Area::GetEntity(npc->f_area) : nullptr;
    return district ? DiQuInfo{district->f_didian, district, npc} : DiQuInfo{};
}

QString addressOf(const M_Area& district)
{
    return enumName(district.f_didian) + "-" + district.f_chnname;
}

} // namespace liunian
