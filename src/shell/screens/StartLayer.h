// The start scene: the title, and over it at most one of the pages that lead into a life.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class StartLayer : public Screen {
    Q_OBJECT
};

} // namespace liunian
