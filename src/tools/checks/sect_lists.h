// The sects that the content must serve in full.
#pragma once

#include "tables/schema/sects.h"

#include <array>

namespace liunian {

inline constexpr std::array joinableSects{MenPai::少林寺, MenPai::武当派,   MenPai::丐帮,  MenPai::逍遥派,
                                          MenPai::古墓派, MenPai::日月神教, MenPai::五毒教};

} // namespace liunian
