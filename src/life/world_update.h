// The moment the world moves on by a year. It changes tables only: what the player is then shown is up to the year
// turn.
#pragma once

#include "tables/tables.h"

namespace liunian {

// The ages at which the hero's world widens in the normal mode.
namespace Age {
inline constexpr int firstQuestions = 11;
inline constexpr int sectChoice = 13;
inline constexpr int martialArts = 14;
inline constexpr int sectLife = 15;
inline constexpr int comingOfAge = 20;
} // namespace Age

// Gives the full names of the teammates who rose a level.
QStringList updateWorld();

// The steps of it that a life needs which begins grown up.
void renewCultivation(M_ZhuJue& zhuJue);
void restockShops();
void openAdultDistricts();

} // namespace liunian
