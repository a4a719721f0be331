// Opens the window that tells what is known of a character.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

void showCharacterDetail(const Row<M_Npc>& npc);

} // namespace liunian
