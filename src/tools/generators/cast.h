// Turns authored characters into complete ones. An author writes `gongli` as the power a character should have, and
// optionally `zuizhongzhi` as its talent; growth, level, life skills, hobbies and arts are made to fit.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

// Residents and masters come close to their power and are left without gear, which each life rolls anew. Everyone
// else fights as stored: it wears the ready-made gear and is trimmed to its power.
//
// Authored chivalry, fame and hobbies are kept. An authored life skill is the character's trade, and grows to mastery.
void fitToPower(const Row<M_Npc>& npc);

// Fits every character that has a power but no attributes yet. Reseeds the dice.
void fitCast();

} // namespace liunian
