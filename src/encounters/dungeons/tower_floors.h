// The ladder of the challenge tower (M_VandorDao): who stands on each floor, and which floors are on offer.
#pragma once

namespace liunian::GameMiJing {

inline constexpr int topFloor = 3000;

// The highest floor cleared, or 0.
int getCurrentLv();

// Draws the three opponents of every floor, once in a life.
void RandomNpc();

// Draws the opponents of up to 100 floors that still lack one.
void CheckNewLevel();

// Offers up to three floors above the current one; none once the top is cleared.
void RandomNext();

} // namespace liunian::GameMiJing
