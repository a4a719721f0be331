// Buying from and selling to a shop, or a merchant who has a deal on offer this year. Neither has a purse to run dry.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

enum class TradeMode { Shop, Merchant };
enum class TradeSide { Buy, Sell };

// Whether the row is the preset hero's own sword, which is never parted with.
bool isHeirloom(const M_XingNang& item);
// Whether a shop would buy it from the hero.
bool isResellable(const M_XingNang& item);

// One side of one counterpart's business.
class Counter {
public:
    Counter(const M_Npc& npc, TradeMode mode, TradeSide side);

    // A merchant deals only on the sides that an affair has opened.
    bool isOpen() const { return m_mode == TradeMode::Shop || m_deal; }
    TradeSide side() const { return m_side; }
    bool sellsInBulk() const { return m_mode == TradeMode::Shop && m_side == TradeSide::Sell; }

    // What can change hands here, finest first.
    Rows<M_XingNang> goods() const;
    // The market's factor, as far as this counter heeds it.
    float getUpDown(ItemType type) const;
    int priceOf(const M_XingNang& item, int qty) const;

    // Buys or sells, posts the outcome, saves and tells the quests.
    void deal(const Row<M_XingNang>& item, int qty) const;

    // The price of every row that is marked for the bulk sale, and that sale, which keeps back the heirloom and
    // tells what it paid, if only nothing.
    int bulkTotal() const;
    void sellMarked() const;

private:
    bool isListed(const M_XingNang& item) const;
    bool isStorehouseSale() const;
    float costPercent() const;
    void buy(const Row<M_XingNang>& item, int qty) const;
    void sell(const Row<M_XingNang>& item, int qty) const;

    TradeMode m_mode;
    TradeSide m_side;
    QString m_owner;
    Row<M_ShiJian> m_deal;
};

} // namespace liunian
