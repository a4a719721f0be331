// The tutorials, which lead the player from control to control with a spotlight.
#pragma once

#include "frame/posts.h"

namespace liunian {

namespace GameTutor {

// Replaces a running tutorial, whose ending is then left out.
void StartTutor(TutorListen listen);
// Every control that a tutorial can point at calls this when it is used. It does nothing while none runs.
void Next();
// Ends the running tutorial, with all that follows its last page.
void Skip();
bool isShowing();

// The objectName of the one control that can be tapped now. Empty while the tutorial leaves the screen to the player,
// as it does during a conversation.
QString awaitedControl();

} // namespace GameTutor
} // namespace liunian
