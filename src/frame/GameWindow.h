// The stack of modal windows. Only the newest is shown; it goes by closing itself, and all go with their scene.
#pragma once

#include "engine/Stage.h"

namespace liunian::GameWindow {

// Opens a window, made from the arguments of its constructor: `GameWindow::Show<JiYaoWindow>(1)`.
template <class Window, class... Arguments>
Window* Show(Arguments&&... arguments)
{
    return stage().windows()->open<Window>(std::forward<Arguments>(arguments)...);
}

inline bool isShowing()
{
    return stage().windows()->count() > 0;
}

} // namespace liunian::GameWindow
