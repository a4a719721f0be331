// What the encounters' rules ask of their screens, which lie above them. Each screen's own file answers its calls at
// start-up (see frame/posts.h).
#pragma once

#include "encounters/minigames/LittleGame.h"
#include "frame/posts.h"

#include <memory>

namespace liunian {

class Screen;

namespace posts {
// The page of a dungeon's run: shows it and adds it to the history, if a run is going.
using ShowDungeonPage = Post<void(), "showDungeonPage">;
// The run is over: the page, if shown, gives way to the one before it.
using LeaveDungeonPage = Post<void(), "leaveDungeonPage">;
// The run has gone without a word: the page, if shown, gives way too.
using CloseDungeonPage = Post<void(), "closeDungeonPage">;
// Opens the window in which a little game is played.
using ShowLittleGame = Post<Screen*(LittleGameType, std::shared_ptr<LittleGame>), "showLittleGame">;
} // namespace posts

} // namespace liunian
