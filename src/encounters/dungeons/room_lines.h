// The lines with which a run's rooms open and close. Every room of a kind plays one script, so what tells one camp from
// another, and one guard room from the next, comes in as the room's own text parameters: each camp draws from lines of
// its own, and no line is drawn twice in one run.
#pragma once

#include "encounters/dungeons/GameFuBen.h"
#include "tables/schema/names.h"

namespace liunian {

// Fills the room's lines, for the run that is being built, after the room has drawn its hall's name.
void tellRoomLines(RoomParam& room);
// The same for a room of a run that was built and saved before its rooms had lines of their own.
void tellMissingRoomLines(M_FuBenDetail& room);

} // namespace liunian
