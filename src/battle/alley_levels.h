// The levels of the wooden-men alley (M_MuRenXiang) as a new life finds them.
#pragma once

namespace liunian::GameMRX {

// Draws the three opponents of every level, and posts the keeper at the door on the hard difficulties.
void RandomNpc();

} // namespace liunian::GameMRX
