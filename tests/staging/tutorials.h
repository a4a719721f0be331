// Follows a tutorial without a window, by pressing the buttons that its pages name.
#pragma once

#include <QString>

namespace liunian::tutorial {

// Does what a tap on the control with that objectName does. False if there is no such control on screen.
bool press(const QString& control);
// Lets time pass and presses what is awaited, until the tutorial has ended or a conversation needs the player. An
// awaited control that is not there is a logged error, and the tutorial is skipped.
void follow();

} // namespace liunian::tutorial
