// The beginning of a run of the game, and the way back to its start scene.
#pragma once

namespace liunian {

// Reads the design data and the conversations and asks for the start scene. What cannot be read is told in a window.
void launchGame();
// The same in steps. The log may begin, and the design data be read on another thread, while the window is being made;
// the window then draws the title before the conversations are read, for nobody talks on it.
void readDesignDataAhead();
void launchTitle();
void readConversations();
// The design data's tables that the title did not use, read on other threads: call it after the first frame.
void readDesignDataBehind();

} // namespace liunian
