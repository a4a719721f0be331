// The villains who come to bully or rob the hero: characters of another sect, of about the hero's strength, who have
// done evil and bear the hero no goodwill.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

Rows<M_Npc> villains();
// A gang is worth fearing.
inline bool isGang(const Rows<M_Npc>& villains)
{
    return villains.size() >= 3;
}

} // namespace liunian
