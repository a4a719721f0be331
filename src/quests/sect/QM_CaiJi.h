// The sect's storehouse has run out of a material, and the hero is to bring in a number of units.
#pragma once

#include <QString>

namespace liunian::QM_CaiJi {

// Picks the material of the next such quest, and returns its entry in the yearly offer; empty if there is none.
QString getRenWu();

} // namespace liunian::QM_CaiJi
