// What a player tells apart by eye: the people by their faces, the rooms by their grounds.
#pragma once

#include <QStringList>

namespace liunian {

// One line for each two named people whose faces are drawn alike in every one of the face's own layers, or in all but
// one: what FaceLikeness compares, as drawn at the face's age, so that two parts of different names that draw the same
// picture count as one. Rows of one shown name may be one person (isOnePerson).
QStringList facesAlike();

// One line for each district that is a room but names no kind of room, and for each kind named that has no ground.
QStringList districtsWithoutGround();

} // namespace liunian
