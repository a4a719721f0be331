// The duel to which a sect's leader may challenge each rival sect once a year: three against three, against stronger
// masters after every win. Its way back from the battle is declared with the other fights.
#pragma once

#include "tables/tables.h"

namespace liunian::GameDialogue {

} // namespace liunian::GameDialogue
