// What a player tells apart by eye: the people by their faces, the rooms by their grounds.
#pragma once

#include <QStringList>

namespace liunian {

// One line for each two named people whose heads, drawn at their ages, hair, hat and face, are too near to be told
// apart at a glance (DrawnHeads). Rows of one shown name may be one person (isOnePerson).
QStringList facesAlike();

// One line for each district that is a room but names no kind of room, and for each kind named that has no ground.
QStringList districtsWithoutGround();

} // namespace liunian
