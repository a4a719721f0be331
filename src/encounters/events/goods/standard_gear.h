// The ordinary pieces that any smith or tailor can make to order.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

bool isStandardGear(const M_PeiFang& recipe);
// The grades of gear that a hero of this standing is offered, both ends included.
struct GradeRange {
    ItemRare lowest;
    ItemRare highest;
    bool contains(ItemRare grade) const { return grade >= lowest && grade <= highest; }
};

} // namespace liunian
