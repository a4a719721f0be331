// The grounds on which fights break out and people talk: each district has a picture of its own, or the plain hall or
// field of its kind.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

// The picture against which the district's people talk, or the spot's if `speaker` works one there.
QString sceneryOf(const M_Area& district, const M_Npc* speaker = nullptr);

// The picture against which the district's people fight: the ground they talk on, but for the ring drawn on the
// martial hall's floor and the clearing trodden out of a wood, a river bank or the open field.
QString fightSceneryOf(const M_Area& district);

} // namespace liunian
