// The up to three materials that a recipe or an inscription uses up, and how much of each the hero has.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

#include <QVariantList>

namespace liunian {

struct Material {
    Row<M_GItem> item;
    int needed = 0;
    // The hero's rows from which it would be taken, in that order.
    Rows<M_XingNang> sources;

    int stock() const;
};

using Materials = std::vector<Material>;

Materials materialsOf(const M_PeiFang& recipe);
// The piece to be engraved never counts as its own material.
Materials materialsOf(const M_GMingKe& inscription, const Row<M_XingNang>& piece);

bool areAtHand(const Materials& materials);
void consume(const Materials& materials);

// Item cells that read "stock/needed".
QVariantList materialCells(const Materials& materials);

} // namespace liunian
