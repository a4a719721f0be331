// Finding the people and the places with which an event, an affair or a quest is staged.
#pragma once

#include "engine/Row.h"
#include "life/power_windows.h"
#include "tables/schema/names.h"

namespace liunian {

using CharacterFilter = std::function<bool(const M_Npc&)>;

// Those who live an ordinary life somewhere on the map, apart from the hero's companions.
Rows<M_Npc> ordinaryCharacters(PowerWindow window, const CharacterFilter& filter = {});
bool isOfAnotherSect(const M_Npc& npc);

// Enough candidates that the part does not fall to the same face every time.
inline bool isCrowd(const Rows<M_Npc>& candidates)
{
    return candidates.size() >= 4;
}

// A copy of a character under a new name and the key given or a fresh one, who stands nowhere. Whoever makes one
// deletes it.
Row<M_Npc> lookalikeOf(const Row<M_Npc>& npc, const QString& key = {});
// A freshly built stranger who waits in a district, and talks only as a quest or affair says. Its maker deletes it.
Row<M_Npc> placeFoe(const Row<M_Area>& area, PowerWindow window, const TemplateFilter& filter = {});

// A thing that stands in a district in place of a person, such as a treasure, with a picture of its own. A quest or
// an affair says what it has to tell; its maker deletes it.
Row<M_Npc> placeThing(const Row<M_Area>& area, JueSeType type, const QString& xing, const QString& ming,
                      const QString& picture);

// The open districts in which no host speaks up. The hero's home village is left in peace.
Rows<M_Area> freeAreas();
// As it is spoken: "扬州柳堤".
QString placeAndDistrict(const Row<M_Area>& area);

} // namespace liunian
