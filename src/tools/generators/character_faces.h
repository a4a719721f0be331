// Gives every character a portrait, so that whoever adds a character need not think about one.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

// False for chests and places of work.
bool needsFace(const M_Npc& npc);

// "NV_" and the character's name, with a digit if a face has that name. Once all ten are taken, the name is shared.
QString freeFaceName(const M_Npc& npc);

// Every character without a portrait gets the face picked for it by hand, or else one made up from a recipe, whose head
// a named person has drawn again while it is too near another named person's (DrawnHeads). It draws no shared dice,
// so the other generators do not change anybody's looks.
void giveEveryoneAFace();

} // namespace liunian
