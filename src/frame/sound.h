// Music and sound effects, silent while the player has switched them off.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

// From the track's start, looping.
void Play(BGM track);
void Play(SE effect);

namespace GameBGM {
void Stop();
}

} // namespace liunian
