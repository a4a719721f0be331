// Mining, herb picking and hunting at the spots of the region map.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::GameDialogue {

// What one gathering brings: from `low` up to but excluding `high`, unless the two are equal.
struct Yield {
    int low;
    int high;
};

// With this year's glut or dearth of the material's kind.
Yield yieldOf(const M_CaiJi& source);

void CaiJiStart(const Row<M_Npc>& spot);

} // namespace liunian::GameDialogue
