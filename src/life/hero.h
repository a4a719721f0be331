// The hero and the people around the hero: the lookups that nearly every feature starts from.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

// The owner key of the hero's items and arts, and the portrait key of the hero's face.
inline const QString heroKey = QStringLiteral("ZhuJue");

// The instructor who brings the hero up, and the keeper of the sect's storehouse.
inline const QString instructorKey = QStringLiteral("林教头");
inline const QString storekeeperKey = QStringLiteral("库房执事");

Row<M_ZhuJue> hero();
Row<M_Option> option();
// The level, strengths and policy of the sect that the hero leads, or may lead one day.
Row<M_MenPaiInfo> sectInfo();

// True for a hero of the player's own making, false for the preset heroes.
bool isNormalMode(const Row<M_Option>& game = option());

// The rating with the weapon now in hand. `f_gongli` is the highest ever reached.
int heroPowerInHand();
// The rating that a fight gives the hero, whichever weapon is in hand: the better of the two slots. Whatever tells the
// player how a fight stands before it shows this figure.
int fightPowerOf(const M_ZhuJue& zhuJue);
int heroPowerInFight();

Rows<M_XingNang> heroItems();
Rows<M_JSWugong> heroArts();
Rows<M_Npc> teammates();

// The character who speaks for a sect. A leader who has handed over to the hero holds no charge any more, so
// the highest-ranking member then stands in. None for a sect without members, and for those without a sect.
Row<M_Npc> steward(MenPai sect);
Row<M_Npc> heroSteward();

QString fullName(const Row<M_Npc>& npc);
QString fullName(const Row<M_ZhuJue>& zhuJue);

} // namespace liunian
