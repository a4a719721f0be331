// A friend's wish to settle a score with a rival: the player fights the duel as the friend. The rival is made for the
// wish, a copy of a character of the world set back to where that character started.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::duel {

// The rival, made from `base`: its starting level, and the plainest arts of its pool that its attributes carry.
Row<M_Npc> createTarget(const Row<M_Npc>& base);

} // namespace liunian::duel
