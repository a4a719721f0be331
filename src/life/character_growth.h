// What a year does to the world's characters. Teammates rise in level as the hero grows strong; people on the map
// earn, drift in fame and chivalry, replace their gear and now and then buy something they like.
#pragma once

#include <QStringList>

namespace liunian {

// Gives the full names of the teammates who rose.
QStringList growCharacters();

} // namespace liunian
