// The districts of a place, who stands in them, and who speaks up when the hero walks in.
#pragma once

#include "engine/Row.h"
#include "shell/GamePage.h"
#include "tables/schema/names.h"

namespace liunian {

Rows<M_Area> districtsOf(DiDian place);
// Those who have not left, quest figures first and bystanders last.
Rows<M_Npc> presentIn(const QString& district);
// The first with whom the hero has business, or else the district's host. None if nobody speaks up.
Row<M_Npc> greeterOf(const M_Area& district);

// The way to a character. Its district is none for one who is not on the map.
DiQuInfo whereIs(const Row<M_Npc>& npc);
// "扬州-铸剑谷"
QString addressOf(const M_Area& district);

} // namespace liunian
