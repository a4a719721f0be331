// Settings of the whole process that keep the game small and quick to start.
#pragma once

namespace liunian {

// Call it once, right after the application object is made.
void tuneProcess();

} // namespace liunian
