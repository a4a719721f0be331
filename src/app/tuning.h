// Settings of the whole process that keep the game small and quick to start.
#pragma once

namespace liunian {

// Call it once, right after the application object is made.
void tuneProcess();

// The game's own numerals, which come before the brush face that writes everything else. Adding them lays out every
// text on screen anew, so the game adds them after its first frame; what was laid out before is written in the face
// alone.
void addNumerals();

} // namespace liunian
