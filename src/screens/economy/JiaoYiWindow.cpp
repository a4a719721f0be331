/*
 * Runs a trade with one character over a buying counter, a selling counter or both. Prices, goods
 * and deals are all asked of the counter at m_tab, so switching tabs changes them together. The
 * player picks a row, adjusts m_qty and confirms, or marks rows for a bulk sale. After a deal or a
 * change of marks, reloadItems() fetches the goods again and settles what remains of the choice.
 */
#include "screens/economy/JiaoYiWindow.h"

#include "economy/bulk_sale.h"
#include "economy/item_cell.h"
#include "economy/item_description.h"
#include "frame/GameWindow.h"
#include "frame/notice.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "persistence/DB.h"
#include "screens/economy/PiLiangWindow.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"

namespace liunian {

JiaoYiWindow::JiaoYiWindow(const Row<M_Npc>& npc, TradeMode mode) : m_title(fullName(npc)), m_portrait(portraitOf(*npc))
{
    for (const TradeSide side : {TradeSide::Buy, TradeSide::Sell}) {
        if (const Counter counter(*npc, mode, side); counter.isOpen())
            m_counters.push_back(counter);
    }
    // A merchant without a deal shows an empty stall.
    if (m_counters.empty())
        m_counters.emplace_back(*npc, mode, TradeSide::Buy);
    // Comes after the fallback above because onToggle() reads the current counter at once, so
    // m_counters must not be empty.
    onToggle(0);
}

QStringList JiaoYiWindow::tabs() const
{
    QStringList labels;
    for (const Counter& counter : m_counters)
        labels << (counter.side() == TradeSide::Buy ? "买入" : "卖出");
    return labels;
}

bool JiaoYiWindow::isSelling() const
{
    return counter().side() == TradeSide::Sell;
}

int JiaoYiWindow::chosen() const
{
    return positionOf(m_currentItem, m_items);
}

QVariantMap JiaoYiWindow::detail() const
{
    return m_currentItem ? itemDetail(*m_currentItem, Verbosity::Brief) : QVariantMap();
}

QString JiaoYiWindow::quantity() const
{
    return m_currentItem ? QString("%1/%2").arg(m_qty).arg(m_currentItem->f_qty) : QString();
}

QString JiaoYiWindow::price() const
{
    return m_currentItem ? ToGoldString(counter().priceOf(*m_currentItem, m_qty)) : QString();
}

QString JiaoYiWindow::purse() const
{
    return moneyText(hero()->f_gold);
}

// Selling never looks at the purse. Buying may empty it: with 100 gold a price of 100 passes and
// 101 does not.
bool JiaoYiWindow::canConfirm() const
{
    return m_currentItem && (isSelling() || counter().priceOf(*m_currentItem, m_qty) <= hero()->f_gold);
}

bool JiaoYiWindow::sellsInBulk() const
{
    return counter().sellsInBulk();
}

// An empty text also stands for "nothing to sell", and PiLiangSell() refuses on it.
QString JiaoYiWindow::bulkPrice() const
{
    const int total = sellsInBulk() ? counter().bulkTotal() : 0;
    return total > 0 ? ToGoldString(total) : QString();
}

void JiaoYiWindow::onToggle(int index)
{
    if (!isIndexOf(index, m_counters))
        return;
    m_tab = index;
    m_currentItem = nullptr;
    // The marks sit on the hero's rows and not in this window, so without this the cells would
    // still show those of an earlier visit.
    if (sellsInBulk()) {
        for (const Row<M_XingNang>& item : heroItems())
            item->f_selected = false;
    }
    reloadItems();
}

void JiaoYiWindow::xuanzehuowu(int index)
{
    if (!isIndexOf(index, m_items))
        return;
    m_currentItem = m_items[index];
    setQty(1);
}

void JiaoYiWindow::setQty(int qty)
{
    if (!m_currentItem)
        return;
    // With 5 in stock, a request for 6 gives 5 and a request for 0 gives 1.
    m_qty = std::max(1, std::min(qty, m_currentItem->f_qty));
    refresh();
}

void JiaoYiWindow::maimaiconfirm()
{
    if (isClosed() || !canConfirm())
        return;
    counter().deal(m_currentItem, m_qty);
    reloadItems();
    HeroChanged();
}

void JiaoYiWindow::onToggleSell(int index)
{
    if (!sellsInBulk() || !isIndexOf(index, m_items))
        return;
    m_items[index]->f_selected = !m_items[index]->f_selected;
    reloadItems();
}

void JiaoYiWindow::showPiLiangWindow()
{
    if (sellsInBulk() && !isClosed())
        GameWindow::Show<PiLiangWindow>();
}

void JiaoYiWindow::PiLiangSelect()
{
    DB::Save();
    markTickedItems();
    reloadItems();
}

void JiaoYiWindow::PiLiangSell()
{
    if (isClosed() || bulkPrice().isEmpty())
        return;
    counter().sellMarked();
    // Toggling to the same tab drops the choice and the marks before it reloads the goods.
    onToggle(m_tab);
    HeroChanged();
}

void JiaoYiWindow::reloadItems()
{
    m_items = counter().goods();
    // A deal can take the chosen row off the counter or leave fewer than m_qty in it. The first
    // clears the choice, the second starts again from 1.
    if (chosen() < 0)
        m_currentItem = nullptr;
    else if (m_qty > m_currentItem->f_qty)
        m_qty = 1;

    m_cells = listOf(m_items, [this](const Row<M_XingNang>& item) {
        const float market = counter().getUpDown(item->f_type);
        QVariantMap cell = itemCell(*item);
        // The comparisons count as 0 or 1: a rate of 1.2 gives 1, 0.8 gives -1 and exactly 1 gives
        // 0.
        cell["trend"] = (market > 1) - (market < 1);
        cell["marked"] = item->f_selected;
        return cell;
    });
    emit listChanged();
    refresh();
}

} // namespace liunian
