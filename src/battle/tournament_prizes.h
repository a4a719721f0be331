// What the tournament pays, by how far the hero came.
#pragma once

namespace liunian::WuLinDaHui {

// `round` is the one in which the hero went out, 1 to 4, or 5 for the champion. The lines join the current result.
void givePrizes(int round);

} // namespace liunian::WuLinDaHui
