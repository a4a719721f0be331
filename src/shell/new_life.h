// The beginning of a life of the player's own making.
#pragma once

#include "engine/Row.h"
#include "life/world_update.h"
#include "tables/schema/names.h"

#include <functional>
#include <map>

namespace liunian {

inline constexpr int startingAge = Age::start;

// What the player chooses in character creation.
struct NewHero {
    QString name;
    Sex sex{};
    Difficult difficulty{};
    // The names of portrait parts. A type left out takes the default of the sex.
    std::map<TouXiangPartType, QString> look;
};

// Returns the tables to their design content, for a life that will be saved in that slot.
void prepareSlot(int slotid);

QString randomHeroName(Sex sex);
bool isFitHeroName(const QString& typed);
Row<M_OstrelTouXiangBuWei> defaultPart(Sex sex, TouXiangPartType type);

// Makes the hero and the world in the prepared tables, and saves them.
void setUpNewLife(const NewHero& choices);

// Enters the main scene, on the hero page, with the life that has just been set up or loaded.
void enterLife();
// Puts the loading cover up first, so that it is seen during the work.
void setUpAndEnterLife(Sex sex, std::function<void()> setUp);

} // namespace liunian
