// How the computer plays a turn: which move, against whom, and from where.
#pragma once

#include "battle/BattleJueSe.h"

namespace liunian {

// `foes` are the living fighters of the other side, at least one, and `sideMates` counts the other living fighters of
// the same side.
BattleAction planTurn(const BattleJueSe& fighter, const std::vector<BattleJueSe*>& foes, int sideMates,
                      const Field& field);

} // namespace liunian
