// The windows that the year, the story and the quests open and that belong to the shell above them: the end of a life,
// and the year's rumours. A rule asks for one here; the window's own file says once, at start-up, how it opens.
#pragma once

#include <functional>

namespace liunian {

enum class LifeWindow {
    EndOfLife,       // Its argument: whether the hero retires rather than dies.
    RumoursOfTheYear // Its argument: whether the year's turn opened it rather than the player.
};

void showLifeWindow(LifeWindow window, bool argument = false);

// `const LifeWindowOpener opener(LifeWindow::EndOfLife, [](bool isRetirement) { ... });`
struct LifeWindowOpener {
    LifeWindowOpener(LifeWindow window, std::function<void(bool)> open);
};

} // namespace liunian
