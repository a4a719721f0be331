// Goods that come to the hero, and the line that tells of them. Nothing here opens a result or saves.
#pragma once

#include "tables/schema/names.h"
#include "tables/schema/vocabulary.h"

#include <optional>

namespace liunian {

// The kind of weapon to award: that of one which the hero wears, or any for a hero who wears none. A hero whose slots
// name weapons that are not in the bag is given `ifWornIsLost`, where that is given, and any otherwise.
ItemType GetZhuJueWuQiType(std::optional<ItemType> ifWornIsLost = {});

// Forges a piece into the hero's bag, where it stands out as new, and counts it for the goals.
Row<M_XingNang> awardGear(const Row<M_PeiFang>& recipe, ShengChanResultType grade = ShengChanResultType::普通);
// The same for a prize that the goals do not count, as the tower's.
Row<M_XingNang> forgeForHero(const Row<M_PeiFang>& recipe, ShengChanResultType grade = ShengChanResultType::普通);

// The result line for a design item received, with its number if that is given.
void announcePrize(const QString& itemKey, std::optional<int> quantity = {});

// The grade of goods that a hero of this power is given: 一阶 up to 1999, 二阶 from 2000, 三阶 from 7000, 四阶 from
// 12000 and 五阶 from 30000.
ItemRare prizeGrade(int power);

// Scores, chess manuals, calligraphy, paintings, tea and wine of a grade, as the shops rarely stock them: one shop row
// each, so that goods which several shops keep come up more often.
Rows<M_Shop> scarceArtsGoods(ItemRare grade);
// One of them, one or two pieces, into the hero's bag and announced. None when the grade has none.
Row<M_GItem> giveArtsGoods(ItemRare grade);

// Any jade, or jade of a grade; none if there is no such jade.
Row<M_GItem> drawJade(std::optional<ItemRare> grade = {});
// A piece of it into the hero's bag, announced; or `count` pieces, announced with their number.
Row<M_GItem> giveJade(std::optional<ItemRare> grade = {}, std::optional<int> count = {});

// The purses of a deed, from the smallest grade 0 to the largest 4, in 文.
int purseOfGrade(int grade);
// The purse that a hero of this power earns, or a share of it, rounded: the smallest below 2500, then from 2500,
// 7000, 14000 and 30000.
int purseForPower(int power, float share = 1.0f);

} // namespace liunian
