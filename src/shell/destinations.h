// The directories of the activity windows: where to find work, shops, materials, sects to spar with, and people.
#pragma once

#include "shell/GamePage.h"
#include "tables/schema/names.h"

namespace liunian {

struct Destination {
    QString title;
    QString detail;
    DiQuInfo way;
};

// Empty for a kind that has no directory. Whoever is not on the map is left out.
std::vector<Destination> destinationsFor(HuoDongType kind);
// The ordinary people whose name contains the text; nobody for an empty one.
std::vector<Destination> findPeople(const QString& text);

// Whether any agency hands out commissions.
bool areCommissionsOffered();

} // namespace liunian
