// The generators that complete the authored tables, in the order in which they depend on each other.
#pragma once

namespace liunian {

// Seeds the dice itself: the same sources always give the same design data.
void runGenerators();

} // namespace liunian
