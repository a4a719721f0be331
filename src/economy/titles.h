// The titles that the hero wins. Owning one raises attributes for good; showing one changes nothing.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

Rows<M_ChengHao> ownedTitles();
// Those that a draw may give: not owned and not special.
Rows<M_ChengHao> drawableTitles(ChengHaoRare grade);
// Up to three of a grade, each raising a different attribute.
Rows<M_ChengHao> drawTitleOffers(ChengHaoRare grade);

// Whether a title that the hero owns already raises the attributes once more when it is won again.
enum class Regrant { addsAgain, addsNothing };

// Owns it, adds its bonus to its attribute (to all four for a title of them all) and shows it if the hero shows
// none. Returns the result line to post, also when it adds nothing.
QString grantTitle(const Row<M_ChengHao>& title, Regrant regrant = Regrant::addsAgain);
// What all the owned titles add to an attribute.
int titleBonus(ShuXingType attribute);

} // namespace liunian
