// The sect hands out the materials of a basic recipe, and wants the hero's own work back.
#pragma once

#include <QString>

namespace liunian::QM_ShengChan {

// Picks the recipe of the next such quest, and returns its entry in the yearly offer; "生产（无）" if there is none.
QString getRenWu();

} // namespace liunian::QM_ShengChan
