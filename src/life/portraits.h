// Who looks like what. A portrait is a picture path: the layers of a person joined by "|", or the one picture of a
// beast or a place.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

class PortraitLayers;

// The portrait that a key names; "ZhuJue" is the hero's.
QString portraitOf(const QString& touxiang);
// A character made without a portrait gets a villager's.
QString portraitOf(const M_Npc& npc);

// The layers of a ready-made face, before its age is put on.
PortraitLayers portraitLayersOf(const M_Face& face);

QString heroPortrait();
QString slotPortrait(const M_CunDangs& slot);

// The robe that goes with a rank: 0 for disciples, 1 for elders and guardians, 2 for the leader.
int robeTierOf(const M_Npc& npc);
// Those without a sect dress by their renown.
int robeTierOf(Dengji renown);

} // namespace liunian
