#include "economy/trade.h"

#include "economy/bag.h"
#include "economy/item_cell.h"
#include "economy/prices.h"
#include "economy/prizes.h"
#include "frame/GameResult.h"
#include "frame/posts.h"
#include "frame/sound.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/goals.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "persistence/ID.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

namespace {

const QString shopSuffix = "_shop";
constexpr float storehouseCostPercent = 0.4f;
constexpr float resaleCostPercent = 0.08f;

Row<M_ShiJian> dealOf(const M_Npc& merchant, TradeSide side)
{
    // A deal is named from the merchant's point of view.
    const QString name = side == TradeSide::Buy ? "交易:卖" : "交易:买";
    return M_ShiJian::FindEntity([&](const M_ShiJian& affair) {
        return affair.f_renwuname == name && affair.f_missiontarget == merchant.f_name;
    });
}

Rows<M_XingNang> markedItems()
{
    return M_XingNang::GroupEntities(heroKey,
                                     [](const M_XingNang& item) { return item.f_selected && !item.f_iseuipped; });
}

void receiveMoney(int amount)
{
    hero()->f_gold += amount;
    GameResult::Append("获得了 " + ToGoldString(amount), ResultType::NORMAL);
}

// A character who sells the piece it wears takes its bonuses off, as one who is robbed of it does; its slot keeps the
// uid until the year's turn gives it a new piece.
void takeOffSold(const Row<M_XingNang>& piece, const QString& seller)
{
    const Row<M_Npc> npc = M_Npc::GetEntity(seller);
    if (npc && !piece->f_uid.isEmpty() && (piece->f_uid == npc->f_wq_uid || piece->f_uid == npc->f_fj_uid))
        ChangeZhuangBei(npc, piece, nullptr);
}

// Under a new key, so that no list that held the seller's row takes the hero's for it.
void receivePiece(const Row<M_XingNang>& offered)
{
    const auto piece = offered.Duplicate();
    offered.Delete();
    piece->f_name = ID::create();
    piece->f_juesename = heroKey;
    piece->f_redpoint = true;
    countObtainedGear(*piece);
}

// Unlike a find, a stack that the hero has paid for does not move to the front of the bag.
void receiveGoods(const Row<M_XingNang>& offered, int qty)
{
    const bool isFirstOfItsKind = !findStack(heroKey, offered->f_daojuname);
    const auto stack = AddToXingNang(designOf(*offered), heroKey, qty);
    if (isFirstOfItsKind)
        stack->f_isnew = offered->f_isnew;
    takeFromStack(offered, qty);
}

} // namespace

bool isHeirloom(const M_XingNang& item)
{
    return item.f_name == "白湘青冥剑" && option()->f_zhujue == GameZhuJue::白湘;
}

namespace {

// Under the name that the bag shows it by, whether it is offered alone or with others.
constexpr const char* heirloomRefused = "「墨玉剑」不能出售";

} // namespace

bool isResellable(const M_XingNang& item)
{
    return !item.f_iseuipped && item.f_type != ItemType::钥匙 && item.f_type != ItemType::秘笈 &&
           item.f_juesename == heroKey;
}

Counter::Counter(const M_Npc& npc, TradeMode mode, TradeSide side) : m_mode(mode), m_side(side), m_owner(npc.f_name)
{
    if (mode == TradeMode::Shop)
        m_owner += shopSuffix;
    else
        m_deal = dealOf(npc, side);
}

Rows<M_XingNang> Counter::goods() const
{
    if (!isOpen())
        return {};
    // Only the hero's rows or the other side's can be listed.
    const QString& owner = m_side == TradeSide::Buy ? m_owner : heroKey;
    return M_XingNang::GroupEntities(
        owner, [this](const M_XingNang& item) { return isListed(item); }, isFiner);
}

bool Counter::isListed(const M_XingNang& item) const
{
    const bool isShop = m_mode == TradeMode::Shop;
    if (m_side == TradeSide::Buy)
        return item.f_juesename == m_owner && (isShop || item.f_daojuname == m_deal->f_strparam1);
    if (isShop)
        return isResellable(item);
    return item.f_juesename == heroKey && !item.f_iseuipped && enumName(item.f_type) == m_deal->f_strparam2 &&
           enumName(item.f_rare) == m_deal->f_strparam1;
}

bool Counter::isStorehouseSale() const
{
    return m_side == TradeSide::Buy && m_owner == storekeeperKey + shopSuffix;
}

float Counter::costPercent() const
{
    if (m_mode == TradeMode::Merchant)
        return float(m_deal->f_intparam1) / 100;
    if (m_side == TradeSide::Sell)
        return resaleCostPercent;
    return isStorehouseSale() ? storehouseCostPercent : 1;
}

float Counter::getUpDown(ItemType type) const
{
    return m_mode == TradeMode::Merchant || isStorehouseSale() ? 1 : marketFactor(type);
}

int Counter::priceOf(const M_XingNang& item, int qty) const
{
    return unitPrice(*designOf(item), costPercent(), getUpDown(item.f_type)) * qty;
}

void Counter::deal(const Row<M_XingNang>& item, int qty) const
{
    GameResult::Begin();
    if (isHeirloom(*item)) {
        GameResult::Append(heirloomRefused, ResultType::NORMAL);
        return;
    }
    Play(SE::Coin);
    const bool isPurchase = m_side == TradeSide::Buy;
    if (isPurchase)
        buy(item, qty);
    else
        sell(item, qty);
    DB::Save();
    postToQuests(QuestMsg(isPurchase ? "购买" : "出售"));
}

void Counter::buy(const Row<M_XingNang>& item, int qty) const
{
    const int total = priceOf(*item, qty);
    if (total > hero()->f_gold) {
        GameResult::Append("银两不足", ResultType::BAD);
        return;
    }
    hero()->f_gold -= total;
    announcePrize(item->f_daojuname);
    if (isZhuangBei(item->f_type)) {
        if (m_mode == TradeMode::Merchant)
            takeOffSold(item, m_owner);
        receivePiece(item);
    } else {
        receiveGoods(item, qty);
    }
}

// A shop does not put what it buys on sale again; a merchant keeps it.
void Counter::sell(const Row<M_XingNang>& item, int qty) const
{
    receiveMoney(priceOf(*item, qty));
    if (m_mode == TradeMode::Merchant) {
        if (isZhuangBei(item->f_type)) {
            item->f_juesename = m_owner;
            return;
        }
        AddToXingNang(designOf(*item), m_owner, qty);
    }
    takeFromStack(item, qty);
}

int Counter::bulkTotal() const
{
    int total = 0;
    for (const Row<M_XingNang>& item : markedItems())
        total += priceOf(*item, item->f_qty);
    return total;
}

void Counter::sellMarked() const
{
    Play(SE::Coin);
    GameResult::Begin();
    int total = 0;
    for (const Row<M_XingNang>& item : markedItems()) {
        if (isHeirloom(*item)) {
            GameResult::Append(heirloomRefused, ResultType::NORMAL);
            continue;
        }
        total += priceOf(*item, item->f_qty);
        item.Delete();
    }
    receiveMoney(total);
    DB::Save();
}

} // namespace liunian
