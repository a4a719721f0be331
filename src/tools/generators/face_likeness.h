// Who is held to a face of their own, and which rows are one person.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

// A character whom the player meets by name, and who is held to a face of their own: no thing, beast or nameless extra.
bool isNamedPerson(const M_Npc& npc);

// Rows of one shown name are one person when their keys differ only by a number ("萧若兰4", "萧若兰5": one person at
// several ages) or by what follows ("白羽飞出山", "白羽飞2"), or when they wear one face.
bool isOnePerson(const M_Npc& a, const M_Npc& b);

} // namespace liunian
