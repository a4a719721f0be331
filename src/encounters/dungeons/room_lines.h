// The lines with which a run's rooms open and close. Every room of a kind plays one script, so what tells one camp from
// another, and one guard room from the next, comes in as the room's own text parameters: each camp draws from lines of
// its own, and no line is drawn twice in one run.
#pragma once

#include "encounters/dungeons/GameFuBen.h"
#include "tables/schema/names.h"

#include <optional>
#include <utility>

namespace liunian {

// Fills the room's lines, for the run that is being built, after the room has drawn its hall's name. A camp with rooms
// of its own tells them by its own words, while the room keeps the name it drew.
void tellRoomLines(RoomParam& room);
// The values that a room's entries are told with: its own, and for a room of a run that was built and saved before
// its rooms had lines of their own, the lines it would have drawn. The room is left as it was built.
RoomParam toldValues(const M_FuBenDetail& room);
// A step that comes again in a run, as a fight lost twice, would tell a line that the run's log holds, or one told in
// parts that the log holds already: this gives the step's key and a line for it among the key's lines that the log does
// not hold, of those whose parts it has told the least. None if the step has no such key, or keeps its line.
std::optional<std::pair<QString, QString>> freshLine(const RoomParam& room, const QString& step,
                                                     const QStringList& told);

} // namespace liunian
