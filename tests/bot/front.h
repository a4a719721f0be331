// What lies in front of the player, and so is the only thing that can be tapped.
#pragma once

#include "engine/Screen.h"

namespace liunian::bot {

struct Front {
    enum Kind {
        Cover, // A scene is loading or the year is turning: there is nothing to do but wait.
        Tutorial,
        Conversation,
        Window,
        Fight,
        Page, // Of the main scene, between its two bars.
        Title // The start scene, or its page.
    };

    Kind kind = Cover;
    Screen* screen = nullptr;

    // The screen, if it is of that class.
    template <class T>
    T* as() const
    {
        return qobject_cast<T*>(screen);
    }
};

Front front();

// Whether the screen is the one in front, or a part or a bar that is shown with it.
bool isWithinReach(const Screen& screen);
std::vector<Screen*> screensWithinReach();

} // namespace liunian::bot
