// Shortcuts into the middle of a life, for tests and for the tour. The bot takes none of them.
#pragma once

#include "tables/schema/sects.h"

namespace liunian {

struct LifeSetup {
    int age = 20;
    MenPai sect = MenPai::武当派;
    DiWei rank = DiWei{1};
    int attributes = 250;
    int gold = 50'000;
    bool hasAdverts = false; // Their offers would come between a test and one fight in five.
};

// Launches the game and enters the main scene with a new hero of that description, who has no quest yet.
void beginLife(const LifeSetup& setup = {});

// Saves, quits, launches again and continues the same life.
void quitAndContinue();

} // namespace liunian
