/*
 * Offers tabs of the hero's items and runs the caller's action on the chosen one. The ItemChoice
 * carries the texts, the lists, the quantity needed and the callbacks, so the window knows nothing
 * of what the action does. It either closes after one action or stays for more, and tells leave()
 * on dismissal whether an action succeeded.
 */
#include "screens/economy/SongLiWindow.h"

#include "economy/economy_screens.h"
#include "economy/item_cell.h"
#include "economy/item_description.h"
#include "frame/GameWindow.h"
#include "life/bag_items.h"
#include "tables/schema/belongings.h"

namespace liunian {
namespace {

const Answer<posts::OpenItemChoice> opens([](ItemChoice choice) { GameWindow::Show<SongLiWindow>(std::move(choice)); });

} // namespace

SongLiWindow::SongLiWindow(ItemChoice choice) : m_choice(std::move(choice))
{
    // Opens at the first tab that has items. If all are empty, m_tab stays 0 and the empty text
    // has its place.
    const auto stocked = std::ranges::find_if(m_choice.tabs, [](const auto& tab) { return !tab.items.empty(); });
    if (stocked != m_choice.tabs.end())
        m_tab = int(stocked - m_choice.tabs.begin());
}

QVariantMap SongLiWindow::texts() const
{
    return {{"title", m_choice.title},
            {"verb", m_choice.verb},
            {"portrait", m_choice.portrait},
            {"hint", m_choice.hint},
            {"empty", m_choice.emptyText}};
}

QStringList SongLiWindow::tabs() const
{
    QStringList labels;
    for (const ItemChoice::Tab& tab : m_choice.tabs)
        labels << tab.label;
    return labels;
}

QVariantList SongLiWindow::cells() const
{
    return listOf(items(), [](const Row<M_XingNang>& item) {
        return item->f_iseuipped ? itemCell(*item, "<color=#1E7A24>装备中</color>") : itemCell(*item);
    });
}

int SongLiWindow::chosen() const
{
    return positionOf(m_currentItem, items());
}

QVariantMap SongLiWindow::detail() const
{
    if (!m_currentItem)
        return {};
    QVariantMap detail = itemDetail(*m_currentItem, Verbosity::Brief);
    if (!isZhuangBei(m_currentItem->f_type))
        detail["quantity"] = QString("数量：%1").arg(m_currentItem->f_qty);
    return detail;
}

bool SongLiWindow::canAct() const
{
    return m_currentItem && m_currentItem->f_qty >= m_choice.quantityNeeded;
}

void SongLiWindow::onToggle(int index)
{
    if (!isIndexOf(index, m_choice.tabs))
        return;
    // The chosen item is kept, so the button still refers to it while another tab is shown.
    m_tab = index;
    refresh();
}

void SongLiWindow::selectItem(int index)
{
    if (!isIndexOf(index, items()))
        return;
    m_currentItem = items()[index];
    refresh();
}

void SongLiWindow::actionClick()
{
    if (isClosed() || !canAct())
        return;
    m_hasGiven |= m_choice.act(m_currentItem);
    // This path calls close() and not dismiss(), so leave() does not run after a single action.
    if (!m_choice.staysOpen) {
        close();
        return;
    }
    // The action may have used up a row, which then tests as null. Such rows must go before
    // refresh(), because cells() dereferences each one.
    for (ItemChoice::Tab& tab : m_choice.tabs)
        std::erase_if(tab.items, [](const Row<M_XingNang>& item) { return !item; });
    refresh();
}

void SongLiWindow::dismiss()
{
    if (isClosed())
        return;
    // The check above lets leave() run once at most, and by then the window is already closed.
    close();
    if (m_choice.leave)
        m_choice.leave(m_hasGiven);
}

} // namespace liunian
