// What an item asks of the hero who would wear or use it.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

struct Requirement {
    QString name;
    int needed = 0;
    int own = 0;

    bool isMet() const { return own >= needed; }
};

// The attributes, bonuses included, and the martial cultivation; only those that the item names.
std::vector<Requirement> attributeRequirements(const M_GItem& item);
// The mastery that goes with a piece of equipment, or with the art in a manual.
std::optional<Requirement> masteryRequirement(const M_GItem& item);

// A result line for each of the former that the hero lacks in order to `verb` the item.
QStringList unmetAttributeLines(const M_GItem& item, const QString& verb);

// How many more of a pill the hero may take; none for a pill without a limit.
Row<M_DanYaoCount> allowanceOf(const M_GItem& item);

} // namespace liunian
