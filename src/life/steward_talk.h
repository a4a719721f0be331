// Every conversation about the hero's sect is held with its steward.
#pragma once

#include "frame/quest_records.h"

namespace liunian {

void talkWithSteward(const QuestDialogueInfo& info);

} // namespace liunian
