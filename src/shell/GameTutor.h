// The tutorials, which lead the player from control to control with a spotlight.
#pragma once

#include "tables/tables.h"

namespace liunian::GameTutor {

// Every control that a tutorial can point at calls this when it is used. It does nothing while none runs.
void Next();
bool isShowing();

} // namespace liunian::GameTutor
