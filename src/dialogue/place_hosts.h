// The keepers of the places that have rules of their own (the tower, the alley, the tournament): a tap on one hands the
// talk to those rules. Each place says so in its own file: `const PlaceHost placeHost(keeperKey, TalkStart);`
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

#include <functional>

namespace liunian {

struct PlaceHost {
    PlaceHost(const QString& key, std::function<void(const Row<M_Npc>&)> talk);
};

} // namespace liunian
