// The odds of the yearly event. A kind drawn lately weighs less, and every quiet year makes the next one likelier.
#pragma once

#include "tables/schema/names.h"

#include <map>
#include <optional>

namespace liunian {

// What is left of a kind's weight, given the names of the last events, oldest first.
int weightAfterRepeats(Events kind, int weight, const QStringList& recent);

// Draws among kinds of these weights, or draws nothing, and notes either in the hero's row.
std::optional<Events> drawEvent(const std::map<Events, int>& weights);

} // namespace liunian
