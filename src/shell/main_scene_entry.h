// What entering the main scene may mean besides coming back to a page.
#pragma once

namespace liunian {

// Opens the first conversation of a life that has not begun its story, and sends the welcome mail with it.
void checkNewGame();
// Reopens the end of a life that ended but was never settled.
void checkGameOver();

} // namespace liunian
