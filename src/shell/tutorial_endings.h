// What follows each tutorial, whether it was followed to its end or skipped.
#pragma once

#include "frame/posts.h"

namespace liunian {

void tutorFinish(TutorListen topic);

} // namespace liunian
