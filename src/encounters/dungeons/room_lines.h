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
// A step that comes again in a run, as a fight lost twice, would tell a line that the run's log holds, or one told in
// parts that the log holds already: this draws the step's line again among its key's lines that the log does not hold,
// of those whose parts it has told the least. False if the step has no such key, or keeps its line.
bool tellFreshLine(M_FuBenDetail& room, const QString& step, const QStringList& told);

} // namespace liunian
