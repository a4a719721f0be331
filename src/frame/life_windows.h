// The windows that the year, the story and the quests open and that belong to the shell above them: the end of a life,
// the year's rumours and a cleared story. A rule asks for one here; the window's own file says once, at start-up, how
// it opens.
#pragma once

#include <functional>

namespace liunian {

enum class LifeWindow {
    EndOfLife,        // Its argument: whether the hero retires rather than dies.
    RumoursOfTheYear, // Its argument: whether the year's turn opened it rather than the player.
    StoryCleared      // The preset hero's story is cleared. No argument.
};

void showLifeWindow(LifeWindow window, bool argument = false);
bool isLifeWindowOpen(LifeWindow window);

// `const LifeWindowOpener opener(LifeWindow::EndOfLife, [](bool isRetirement) { ... }, [] { return ...; });`
struct LifeWindowOpener {
    LifeWindowOpener(LifeWindow window, std::function<void(bool)> open, std::function<bool()> isOpen);
};

} // namespace liunian
