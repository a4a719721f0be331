// The questions that the examiners on the map ask, from the banks of the design data.
#pragma once

#include "encounters/events/EventTiMu.h"
#include "tables/schema/names.h"

namespace liunian {

// The bank of one exam ("考武", "考琴" ...), each question with its right answer first.
QList<EventTiMu> examBank(const QString& kao);
// The answers of a bank's row, without the empty slots.
QStringList answersOf(const M_GTiMu& question);

} // namespace liunian
