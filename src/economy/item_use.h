// Taking a pill, reading a manual or studying a drawing. Nothing here saves.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

// Whether the bag offers to use it at all.
bool isUsable(const M_XingNang& item);
// Why the hero cannot use it now, one result line for each reason.
QStringList reasonsNotToUse(const M_XingNang& item);
// Uses up one and posts what came of it, or posts the refusal and returns false.
bool useItem(const Row<M_XingNang>& item);

} // namespace liunian
