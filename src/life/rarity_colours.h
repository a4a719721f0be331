// The colour of a grade, wherever an item, an art, a character or a title is named. Every colour is "#RRGGBB",
// which both rich text and QML take as it is. The dark ones are for paper, the light ones for ink grounds.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

QString getRareColor(ItemRare rare);
QString getRareTextColor(ItemRare rare);
QString LightColor(ItemRare rare);
QString DarkColor(ItemRare rare);
QString getRareColorString(ItemRare rare);

QString DarkColor(WuGongRare rare);
QString DarkColor2(WuGongRare rare);

QString GetColor(NPC_Rare rare);
QString GetColor(ChengHaoRare rare);

QString GetString16(int red, int green, int blue);

} // namespace liunian
