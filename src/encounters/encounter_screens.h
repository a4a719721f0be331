// What the encounters' rules ask of their screens, which lie above them. Each screen's own file answers its calls at
// start-up (see frame/posts.h).
#pragma once

#include "encounters/minigames/LittleGame.h"
#include "frame/posts.h"

#include <memory>

namespace liunian {

class Screen;

namespace posts {
struct ShowDungeonPage {
    using Call = void();
    static constexpr const char* name = "showDungeonPage";
};
struct LeaveDungeonPage {
    using Call = void();
    static constexpr const char* name = "leaveDungeonPage";
};
struct CloseDungeonPage {
    using Call = void();
    static constexpr const char* name = "closeDungeonPage";
};
struct ShowLittleGame {
    using Call = Screen*(LittleGameType, std::shared_ptr<LittleGame>);
    static constexpr const char* name = "showLittleGame";
};
} // namespace posts

// The page of a dungeon's run: shows it and adds it to the history, if a run is going.
inline void showDungeonPage()
{
    ask<posts::ShowDungeonPage>();
}
// The run is over: the page, if shown, gives way to the one before it.
inline void leaveDungeonPage()
{
    ask<posts::LeaveDungeonPage>();
}
// The run has gone without a word: the page, if shown, gives way too.
inline void closeDungeonPage()
{
    ask<posts::CloseDungeonPage>();
}
// Opens the window in which a little game is played.
inline Screen* showLittleGame(LittleGameType type, std::shared_ptr<LittleGame> game)
{
    return ask<posts::ShowLittleGame>(type, std::move(game));
}

} // namespace liunian
