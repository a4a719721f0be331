// What a player tells apart by eye: the people by their faces, the rooms by their grounds.
#pragma once

#include <QStringList>

namespace liunian {

// One line for each two named people whose faces are drawn alike in every layer, or in all but one. The layers are
// compared as drawn, so that two parts of different names that draw the same picture count as one; the grey of the hair
// counts as a layer too. Rows of one shown name are one person when their keys differ only by a number ("萧若兰4",
// "萧若兰5": one person at several ages) or when they wear one face.
QStringList facesAlike();

// One line for each district that is a room but names no kind of room, and for each kind named that has no ground.
QStringList districtsWithoutGround();

} // namespace liunian
