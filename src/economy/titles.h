// The titles that the hero wins. Owning one raises attributes for good; showing one changes nothing.
#pragma once

#include "tables/tables.h"

namespace liunian {

Rows<M_ChengHao> ownedTitles();
// Those that a draw may give: not owned and not special.
Rows<M_ChengHao> drawableTitles(ChengHaoRare grade);
// Up to three of a grade, each raising a different attribute.
Rows<M_ChengHao> drawTitleOffers(ChengHaoRare grade);

// Adds its bonus, even if it is owned already, and shows it if the hero shows none. Returns the result line to post.
QString grantTitle(const Row<M_ChengHao>& title);
// What all the owned titles add to an attribute.
int titleBonus(ShuXingType attribute);

} // namespace liunian
