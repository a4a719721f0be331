// The grounds on which fights break out and people talk: each district has a picture of its own, or the plain hall or
// field of its kind.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

// The picture against which the district's people fight, and talk if `speaker` works a spot there.
QString sceneryOf(const M_Area& district, const M_Npc* speaker = nullptr);

} // namespace liunian
