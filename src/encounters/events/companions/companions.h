// What the events among the hero's companions share: who is spoken for by a romance, how close a teammate grows, and
// which of the hero's things a companion may ask for.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

// The closest that a teammate grows by the events.
inline constexpr int closestFriendship = 300;

// A teammate whose wish the hero has taken on, or whose wish is due: such a one neither asks nor quarrels.
bool isHeldByRomance(const M_Npc& teammate);
// The teammates whom no romance holds.
Rows<M_Npc> freeTeammates();

// Brings the two closer by up to `amount`, never past the closest and never apart, however far a gift without a cap
// has carried the friendship. Returns the gain.
int growCloser(M_Npc& teammate, int amount);
// Takes up to `amount` off a friendship that is still above nothing; an enmity stays as it is. Returns the loss.
int growApart(M_Npc& teammate, int amount);
QString closerLine(const Row<M_Npc>& npc);
QString apartLine(const Row<M_Npc>& npc);

// Scores, chess manuals, calligraphy, paintings, tea and wine.
bool isArtsGoods(ItemType type);
// The bound sword of a preset hero, which no companion asks for and no robber demands, whoever plays.
bool isBoundSword(const M_XingNang& item);
// The hero's things that are not worn.
Rows<M_XingNang> heroBagItems(const std::function<bool(const M_XingNang&)>& filter);
// The name of an item's design row, or its own shown name if that row is gone.
QString designName(const M_XingNang& item);

// The hero's answer to a question of conscience moves the chivalry by up to `most`, within its bounds, and says so.
void answerConscience(bool isGood, int most);

} // namespace liunian
