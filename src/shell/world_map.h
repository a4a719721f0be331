// Where the places lie on the world map, in the units of its picture.
#pragma once

#include "tables/schema/names.h"

#include <QPointF>
#include <span>

namespace liunian {

struct Landmark {
    DiDian place;
    QPointF position;
};

// Every place but the hero's village.
std::span<const Landmark> landmarks();
// The middle of the map for a place that is not on it.
QPointF positionOf(DiDian place);

inline constexpr QPointF middleOfMap{540, 750};

} // namespace liunian
