// The random event that may open a year. At most one runs, in memory only; the year's chain waits until it has ended.
#pragma once

#include "encounters/events/EventMsg.h"
#include "frame/quest_records.h"
#include "tables/schema/names.h"

namespace liunian::GameEvent {

// The undrawn event that teaches fighting at nineteen.
inline const QString battleLesson = QStringLiteral("ZhanDouTutor");

// The yearly draw. True when an event has opened its conversation.
bool RandomEvent();
// Opens an event of a kind that can be cast this year. False, with nothing opened, for one that cannot.
bool begin(Events kind);
bool HasEvent();
// Drops the running event without ending it: at the turn of the year, and when a life is left.
void ClearEvent();

// Hands a message to the running event, if there is one, and resumes the year when that ends it.
QuestDialogueInfo ReceiveMsg(const EventMsg& msg);

// Takes back the losses of the running event, or else of an affair, and ends it.
void CancelResult();

} // namespace liunian::GameEvent
