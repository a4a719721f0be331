// The yearly round of the shops.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "economy/bag.h"
#include "economy/equipment.h"
#include "economy/item_cell.h"
#include "economy/item_use.h"
#include "economy/trade.h"
#include "life/bag_items.h"
#include "screens/economy/JiaoYiWindow.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"

namespace liunian::bot {

namespace {

// Less is not worth the price of a new piece.
constexpr float leastGain = 10;
// Up to eight spare pieces stay in the bag; the ninth sets off a sale of the whole lot.
constexpr int mostSparePieces = 8;

// From the most pressing need to the least.
enum class Need { Cure, Manual, Gear, Room, Tonic, None };

struct Offer {
    Row<M_Npc> seller;
    Row<M_XingNang> item;
    Need need;
    int price;
};

// Gear is judged by its gain alone, and the forgetting pill before the general tests of use. What
// is left must be usable now and not already in the bag, so no second one is bought while the
// first lies there.
Need needFor(const M_XingNang& item)
{
    if (isZhuangBei(item.f_type))
        return gainFrom(item) >= leastGain && reasonsNotToEquip(item).isEmpty() ? Need::Gear : Need::None;
    const M_GItem& design = *designOf(item);
    if (design.f_usetype == UseType::删除武功)
        return needsForgettingPill() ? Need::Room : Need::None;
    if (!isUsable(item) || findStack(heroKey, item.f_daojuname) || !reasonsNotToUse(item).isEmpty())
        return Need::None;
    switch (design.f_usetype) {
    case UseType::武功: return isWorthReading(design) ? Need::Manual : Need::None;
    case UseType::提升属性: return Need::Tonic;
    case UseType::治愈永久内伤:
    case UseType::治愈永久外伤:
    case UseType::治愈新的内伤:
    case UseType::治愈新的外伤: return Need::Cure;
    default: return Need::None;
    }
}

// Tonics are for a full purse.
bool isAffordable(const Offer& offer)
{
    // A tonic at 300 is bought only with 900 gold in hand, while anything else may take the last
    // coin.
    return offer.price * (offer.need == Need::Tonic ? 3 : 1) <= hero()->f_gold;
}

Rows<M_Npc> sellers()
{
    return peopleWho([](const M_Npc& npc) { return npc.f_isshangren || npc.f_type == JueSeType::商人; });
}

std::vector<Offer> offersOfUse()
{
    std::vector<Offer> offers;
    for (const Row<M_Npc>& seller : sellers()) {
        // Goods and prices are read from the counter without a visit, so all shops can be compared
        // before the hero walks to one.
        const Counter counter(*seller, TradeMode::Shop, TradeSide::Buy);
        for (const Row<M_XingNang>& item : counter.goods()) {
            const Offer offer{seller, item, needFor(*item), counter.priceOf(*item, 1)};
            if (offer.need != Need::None && isAffordable(offer))
                offers.push_back(offer);
        }
    }
    return offers;
}

// The seller's talk has to be heard to its end before the trade window is expected.
JiaoYiWindow& enterShop(const Row<M_Npc>& seller)
{
    visit(seller, {"买卖"});
    hearOut();
    return expect<JiaoYiWindow>();
}

} // namespace

bool sellSpareGear(Diary&)
{
    Rows<M_XingNang> spare = bagItems(BagTab::Equipment);
    // Spare is what would bring no gain if worn, except heirlooms and the piece that the open sect
    // duty asks for, which is still to be handed in.
    std::erase_if(spare, [](const Row<M_XingNang>& piece) {
        return gainFrom(*piece) > 0 || isHeirloom(*piece) || isOwedToSect(*piece);
    });
    if (spare.size() <= mostSparePieces || !isAdult())
        return false;
    JiaoYiWindow& shop = enterShop(sellers().front());
    press(shop, "onToggle", {1});
    // Each piece is only marked here, at its place in the selling tab opened above; the one press
    // after the loop sells them together.
    for (const Row<M_XingNang>& piece : spare)
        press(shop, "onToggleSell", {positionOf(piece, shop.items())});
    press(shop, "PiLiangSell");
    return true;
}

// Each purchase is put to use before the next is considered. The round ends when the purse stays as it was.
bool goShopping(Diary& diary)
{
    if (!diary.isNew(QString("shopping with %1").arg(hero()->f_gold)))
        return false;
    const std::vector<Offer> offers = offersOfUse();
    if (offers.empty())
        return false;
    // The smallest tuple wins: the more pressing need, then the larger gain (hence the minus),
    // then the lower price. Of two pieces of gear, a gain of 30 for 900 gives -30 and beats a gain
    // of 12 for 200.
    const Offer best = std::ranges::min(
        offers, {}, [](const Offer& offer) { return std::tuple(offer.need, -gainFrom(*offer.item), offer.price); });
    JiaoYiWindow& shop = enterShop(best.seller);
    press(shop, "xuanzehuowu", {positionOf(best.item, shop.items())});
    press(shop, "maimaiconfirm");
    return true;
}

// Takes the first affordable offer in the order of the sellers, not the cheapest, and asks neither
// needFor nor isAffordable, since a wish or a duty has already named the item. False means that
// nothing was bought and no shop entered.
bool buyOne(const QString& daojuname)
{
    if (!isAdult())
        return false;
    for (const Row<M_Npc>& seller : sellers()) {
        const Counter counter(*seller, TradeMode::Shop, TradeSide::Buy);
        for (const Row<M_XingNang>& item : counter.goods()) {
            if (item->f_daojuname != daojuname || counter.priceOf(*item, 1) > hero()->f_gold)
                continue;
            JiaoYiWindow& shop = enterShop(seller);
            press(shop, "xuanzehuowu", {positionOf(item, shop.items())});
            press(shop, "maimaiconfirm");
            return true;
        }
    }
    return false;
}

} // namespace liunian::bot
