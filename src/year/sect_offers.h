// The duties that a sect offers its members each year.
#pragma once

#include "tables/schema/names.h"

#include <optional>

namespace liunian {

// The numbers are what the offer conversation is handed, and hands back.
enum class SectOffer { FreeYear, Chores, Gathering, Skirmish, Production, Challenge, Errand, Purge, Campaign };

// The quest behind an offer. None for a free year, and for the special duties of a sect that has none.
std::optional<QuestType> questOf(SectOffer offer, MenPai sect);

} // namespace liunian
