// What follows each tutorial, whether it was followed to its end or skipped.
#pragma once

#include "shell/GameTutor.h"

namespace liunian {

void tutorFinish(TutorListen topic);

} // namespace liunian
