// What the two kinds of help with a life skill share: a stranger who asks for it, and the action point that it costs,
// which an advert may give back while the goods and the experience stay.
#pragma once

#include "encounters/affairs/AffairClass.h"
#include "encounters/stakes.h"
#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

// The highest level of a life skill at which a hero is still asked to help with it.
constexpr int helpedUpTo = 3;

class Helping : public AffairClass {
protected:
    // The ordinary characters with a district, whose faces the strangers borrow.
    static Rows<M_Npc> faces(bool mayBeTeammate);
    // A copy of one of them, under a new key and name.
    static Row<M_Npc> stranger(bool mayBeTeammate);
    // Spends the action point, after the goods have been given, and ends the affair's part.
    void spendEffort(Outcome& outcome, QuestDialogueInfo& info);

    void clearStage() override;
};

} // namespace liunian
