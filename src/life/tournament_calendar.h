// When the tournament of every fifth year is held, which the sect's career and the year's chain both count on.
#pragma once

#include "life/hero.h"
#include "tables/schema/hero.h"

namespace liunian::WuLinDaHui {

// Years until the next tournament; 0 in the year of one.
inline int GetYear()
{
    return 4 - hero()->f_old % 5;
}

} // namespace liunian::WuLinDaHui
