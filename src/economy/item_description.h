// How an item is described: as markup, and as the map that ItemSheet.qml shows.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

#include <QVariantMap>

namespace liunian {

// A brief description, for a panel beside a list, has no headings and only names an engraving.
enum class Verbosity { Brief, Full };

// `cell`, `name`, `type`, `rare`, `quantity`, `desc`, and `needs`: the requirements, if there are any.
QVariantMap itemDetail(const M_XingNang& item, Verbosity verbosity);
QVariantMap itemDetail(const M_GItem& item);
QVariantMap itemDetail(const M_PeiFang& recipe, Verbosity verbosity);

// The lines of a worn piece: combat values, its first bonus and its engraving; and its weight and reach.
QStringList wornLines(const M_XingNang& piece);
QString materialLine(const M_XingNang& piece);

// A piece as forged, and its engraving, as it is or as an inscription would replace it.
QString forgedText(const M_XingNang& piece);
QString engravingPreview(const M_XingNang& piece, const Row<M_GMingKe>& chosen);
QString inscriptionText(const M_GMingKe& inscription);

} // namespace liunian
