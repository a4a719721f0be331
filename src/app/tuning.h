// Settings of the whole process that keep the game small and quick to start.
#pragma once

namespace liunian {

// Call it once, right after the application object is made.
void tuneProcess();

// Opens, on this thread, the faces of the title's words at their sizes, and draws their letters once. Each face that a
// thread opens at a new size is looked up through the system's font configuration, and each letter is drawn the first
// time it is shown, which the title would otherwise do as it is made and first drawn; called while the window's view is
// read on the engine's thread, that work falls in the wait.
void openTitleFaces();

// The game's own numerals, which come before the brush face that writes everything else. Adding them lays out every
// text on screen anew, so the game adds them after its first frame; what was laid out before is written in the face
// alone.
void addNumerals();

// The brush face, which writes nearly every word, has a file of many megabytes. Each thread that writes words opens it
// for itself, and each letter that it reads brings in the part of the file around it: without this, a late life holds
// the letters that it has shown several times over. Once the face is opened from one mapping of its file, every thread
// reads it there. Texts laid out before keep the face that they were laid out in until they are laid out anew, so call
// it before the first text, or together with the numerals.
void shareBrushFaces();

// Hands the memory that the heaps hold unused back to the system, on a thread of the pool, where it takes some
// milliseconds, and the pages of the shared brush faces that letters brought in. Call it at rest.
void returnFreedMemory();

} // namespace liunian
