// Engraving a piece of the highest grade: a name, a style and bonuses, which replace any engraving that it had.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

// The hero's pieces that can take one: those worn first, then by kind.
Rows<M_XingNang> engravablePieces();
Rows<M_GMingKe> inscriptions();

// Uses up the materials, posts the outcome and saves. False, with nothing changed, if the name as the player typed it
// is refused or a material is lacking.
bool engrave(const Row<M_XingNang>& piece, const M_GMingKe& inscription, const QString& typedName);

} // namespace liunian
