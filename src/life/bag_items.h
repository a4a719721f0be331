// Putting things into bags, and forging equipment from recipes. Nothing here saves or reports.
#pragma once

#include "tables/schema/names.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

// The owner key of the ready-made gear that built characters share.
inline const QString sharedGearOwner = QStringLiteral("all");

Rows<M_XingNang> itemsOf(const QString& owner);
// The owner's first stack of a design item, or none.
Row<M_XingNang> findStack(const QString& owner, const QString& daojuname);
// The piece of equipment with this `uid`. None for an empty one.
Row<M_XingNang> findGear(const QString& uid);
// The first recipe that makes a design item, or none.
Row<M_PeiFang> recipeOf(const QString& chanwuname);

// Adds to the owner's stack of the item, or starts one. Not for equipment, which needs CreateZhuangBei.
Row<M_XingNang> AddToXingNang(const Row<M_GItem>& gItem, const QString& juesename, int qty);
// Always starts a new stack.
Row<M_XingNang> CreateXingNang(const Row<M_GItem>& gItem, const QString& juesename, int qty);

// Forges one piece with rolled values. It has no owner yet.
Row<M_XingNang> CreateZhuangBei(const Row<M_PeiFang>& peiFang,
                                ShengChanResultType resultType = ShengChanResultType::普通);
// A roll in [min, max): good work lands in the upper half of the range, very good work in the upper quarter.
int RandomRange(int min, int max, ShengChanResultType resultType);

// Moves attribute bonuses off and onto a character; either piece may be none. The caller sets the character's
// uid column and recounts the power rating.
void ChangeZhuangBei(const Row<M_Npc>& npc, const Row<M_XingNang>& oldZhuangBei, const Row<M_XingNang>& newZhuangBei);

bool isZhuangBei(ItemType type);
BingQiType GetBingQiType(ItemType itemType);
ItemType GetItemType(BingQiType bingQiType);

} // namespace liunian
