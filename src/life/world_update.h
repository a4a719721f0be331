// The ages at which the world widens, and the parts of the year's update of the world that a life which begins grown
// up needs as well. The update itself is the year's: updateWorld() in year/year.h.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

// The ages at which the hero's world widens in the normal mode.
namespace Age {
inline constexpr int start = 10;
inline constexpr int firstQuestions = 11;
inline constexpr int sectChoice = 13;
inline constexpr int martialArts = 14;
inline constexpr int sectLife = 15;
inline constexpr int comingOfAge = 20;
} // namespace Age

// The steps of it that a life needs which begins grown up.
void renewCultivation(M_ZhuJue& zhuJue);
void restockShops();
void openAdultDistricts();

} // namespace liunian
