// Covers the game from the moment a video is asked for until its consequence has been carried out.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class AdsCover : public Screen {
    Q_OBJECT
};

} // namespace liunian
