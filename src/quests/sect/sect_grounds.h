// The districts of a sect's home in which its duties are staged.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

struct SectGrounds {
    Row<M_Area> hall;
    Row<M_Area> gate;
    Row<M_Area> wilds; // Where the riffraff of the neighbourhood gathers.
};

// Of the hero's sect, which must be one that hands out duties.
SectGrounds heroSectGrounds();

} // namespace liunian
