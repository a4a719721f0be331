// What the affairs of the market share: shopkeepers who travel with their wares, the districts where they set up, and
// the lines that tell of money.
#pragma once

#include "encounters/affairs/AffairClass.h"
#include "tables/schema/characters.h"
#include "tables/schema/names.h"

namespace liunian {

// The keepers of the inns and shops, whose faces the travelling traders borrow.
Rows<M_Npc> shopkeepers();

// A trader who waits at a stall of the districts for the year, with a face from the shopkeepers. The kind finds its
// faces and districts in `cast()` with `findStalls()`, and sets up in `stage()` with `setUp()`.
class Stall : public AffairClass {
protected:
    // False when there is no face or no district.
    bool findStalls(Rows<M_Area> areas);
    bool findStalls();
    // A double of one of the shopkeepers under the given name, in one of the districts found, and under a new key or
    // the one given.
    Row<M_Npc> setUp(const QString& xing, const QString& ming, JueSeType type = JueSeType::任务NPC橙,
                     const QString& key = {});
    const Row<M_Area>& area() const { return m_area; }
    // The trader's district and the scenery of its place, for the conversations.
    QVariantMap where() const;

    void clearStage() override;

private:
    Rows<M_Npc> m_faces;
    Rows<M_Area> m_areas;
    Row<M_Area> m_area;
};

// The district in which a character stands: "扬州柳堤".
QString districtOf(const M_Npc& npc);
// The scenery of the place in which a character stands, as the conversations name it.
QString sceneryOf(const M_Npc& npc);

} // namespace liunian

namespace liunian {

// No advert for a bet that was won: an older snapshot must not be restored in its name.
void withdrawUndo(QuestDialogueInfo& info);

} // namespace liunian
