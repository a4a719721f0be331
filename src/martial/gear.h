// What a fighter wields and wears, reduced to the figures that a fight reads.
#pragma once

#include "tables/schema/known_arts.h"

namespace liunian {

// A weapon. The default is the bare hand.
struct WuQi {
    QString name;
    BingQiType bingQi = BingQiType::拳;
    int att = 0;
    int def = 0;
    int hp = 0;
    float length = 1.1f; // Scales the reach of every move.
    float weight = 1;    // Scales the delay after every action.
};

// Armour. The default is none.
struct FangJu {
    QString name;
    int att = 0;
    int def = 0;
    int hp = 0;
    float weight = 6;
};

} // namespace liunian
