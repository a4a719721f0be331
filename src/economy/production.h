// Forging, brewing and tailoring. Each craft has a luck counter that plain work raises and fine work spends.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

ShengChanType craftOf(ItemType product);

// A tab of a workshop.
struct RecipeGroup {
    QString label;
    QList<ItemType> products;
};

std::vector<RecipeGroup> recipeGroups(ShengChanType craft);
// Finest first.
Rows<M_PeiFang> learntRecipes(const RecipeGroup& group);

// How many pills a batch of `usual` comes to.
int pillYield(int usual, int partyLevel, ShengChanResultType result);

// Makes the recipe once for an action point, posts the outcome, saves and tells the quests. False if it was refused.
bool produce(const Row<M_PeiFang>& recipe);

} // namespace liunian
