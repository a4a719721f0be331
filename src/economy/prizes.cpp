/*
 * Chooses prizes to suit the hero, puts them into the bag and appends the lines that announce
 * them. Power is turned into a grade or a purse through descending ladders, while goods are picked
 * from the shop, item or weapon kinds that qualify. The giving functions append to a result that
 * the caller has begun, and leave saving to the caller as well.
 */
#include "economy/prizes.h"

#include "economy/equipment.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "life/goals.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

#include <algorithm>

namespace liunian {

namespace {

bool isArtsGoods(ItemType type)
{
    using enum ItemType;
    return std::ranges::count(std::array{琴谱, 棋谱, 书法, 绘画, 茶类, 酒类}, type) > 0;
}

// The first entry whose least power the hero reaches.
template <class Value, size_t size>
Value byPower(int power, const std::array<std::pair<int, Value>, size>& ladder, Value lowest)
{
    // The ladder must run from the highest threshold down, since the first one reached wins: in
    // ascending order a power of 12000 would stop at the lowest rung.
    const auto reached = std::ranges::find_if(ladder, [&](const auto& rung) { return power >= rung.first; });
    return reached == ladder.end() ? lowest : reached->second;
}

} // namespace

ItemType GetZhuJueWuQiType(std::optional<ItemType> ifWornIsLost)
{
    using enum ItemType;
    QList<ItemType> worn;
    for (const Row<M_XingNang>& weapon : {wornWeapon(0), wornWeapon(1)}) {
        if (weapon)
            worn << weapon->f_type;
    }
    // Looks at the slots' uids, not at the pieces found, to tell a hero whose weapons cannot be
    // found from one who wears none.
    const bool isArmed = !hero()->f_wq1_uid.isEmpty() || !hero()->f_wq2_uid.isEmpty();
    if (worn.isEmpty() && isArmed && ifWornIsLost)
        return *ifWornIsLost;
    // With two weapons worn, either one's kind may come up.
    return pick(worn.isEmpty() ? QList{拳套, 剑, 刀, 枪, 棍, 暗器} : worn);
}

Row<M_XingNang> forgeForHero(const Row<M_PeiFang>& recipe, ShengChanResultType grade)
{
    const Row<M_XingNang> piece = CreateZhuangBei(recipe, grade);
    piece->f_juesename = heroKey;
    piece->f_isnew = piece->f_redpoint = true;
    return piece;
}

Row<M_XingNang> awardGear(const Row<M_PeiFang>& recipe, ShengChanResultType grade)
{
    const Row<M_XingNang> piece = forgeForHero(recipe, grade);
    // Counted only once the piece belongs to the hero.
    countObtainedGear(*piece);
    return piece;
}

void announcePrize(const QString& itemKey, std::optional<int> quantity)
{
    // A quantity of 1 still shows as ×1; only a missing one leaves the number out.
    const QString count = quantity ? QString("×%1").arg(*quantity) : QString();
    GameResult::Append("获得了「" + M_GItem::GetEntity(itemKey)->f_chnname + "」" + count, ResultType::GOOD);
}

ItemRare prizeGrade(int power)
{
    using enum ItemRare;
    constexpr std::array<std::pair<int, ItemRare>, 4> ladder{
        {{30000, 五阶}, {12000, 四阶}, {7000, 三阶}, {2000, 二阶}}};
    // A power of 7000 misses the first two rungs and gets 三阶, while 6999 gets 二阶.
    return byPower(power, ladder, 一阶);
}

Rows<M_Shop> scarceArtsGoods(ItemRare grade)
{
    return M_Shop::FindEntities([&](const M_Shop& offer) {
        return offer.f_rare == grade && isArtsGoods(offer.f_type) && offer.f_chuxianjilv < 1.0f;
    });
}

Row<M_GItem> giveArtsGoods(ItemRare grade)
{
    const Row<M_Shop> offer = pick(scarceArtsGoods(grade));
    const Row<M_GItem> goods = offer ? M_GItem::GetEntity(offer->f_daojuname) : Row<M_GItem>();
    // With no offer or no design behind it, nothing is added or announced.
    if (!goods)
        return {};
    const int quantity = randomInt(1, 3);
    AddToXingNang(goods, heroKey, quantity);
    announcePrize(goods->f_name, quantity);
    return goods;
}

Row<M_GItem> drawJade(std::optional<ItemRare> grade)
{
    return pick(M_GItem::FindEntities(
        [&](const M_GItem& item) { return item.f_type == ItemType::玉石 && (!grade || item.f_rare == *grade); }));
}

Row<M_GItem> giveJade(std::optional<ItemRare> grade, std::optional<int> count)
{
    const Row<M_GItem> jade = drawJade(grade);
    if (!jade)
        return {};
    AddToXingNang(jade, heroKey, count.value_or(1));
    // Passes on the optional itself, so a single jade given without a count is announced without a
    // number.
    announcePrize(jade->f_name, count);
    return jade;
}

int purseOfGrade(int grade)
{
    constexpr std::array purses{300, 700, 1250, 2500, 5000};
    // Grades out of range take the nearest end: -1 gives 300 and 9 gives 5000.
    return purses.at(std::clamp(grade, 0, int(purses.size()) - 1));
}

int purseForPower(int power, float share)
{
    constexpr std::array<std::pair<int, int>, 4> ladder{{{30000, 4}, {14000, 3}, {7000, 2}, {2500, 1}}};
    // The rungs hold purse grades, not sums: a power of 8000 reaches grade 2, worth 1250, and a
    // share of 0.5 makes that 625.
    return roundToInt(float(purseOfGrade(byPower(power, ladder, 0))) * share);
}

} // namespace liunian
