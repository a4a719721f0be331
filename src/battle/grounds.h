// The grounds on which fights break out and people talk: each district has a picture of its own, or the plain hall or
// field of its kind.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

// The picture against which the district's people talk, or the spot's if `speaker` works one there.
QString sceneryOf(const M_Area& district, const M_Npc* speaker = nullptr);

// The picture that a conversation shows of the district, as its page shows it in a talk: the ground, or in the open
// field the place's own landscape. Named as conversations name pictures, without their folder.
QString talkSceneryOf(const M_Area& district);

// The picture against which the district's people fight: the ground they talk on, but for the ring drawn on the
// martial hall's floor and the clearing trodden out of a wood, a river bank or the open field.
QString fightSceneryOf(const M_Area& district);

// The picture on which a fight that breaks out in a talk before `picture` is held, so that it is fought where the talk
// said it was: a ground's own form for fights, or the picture itself; none for a place's landscape, which shows where
// one is rather than where one stands.
QString fightSceneryBefore(const QString& picture);

} // namespace liunian
