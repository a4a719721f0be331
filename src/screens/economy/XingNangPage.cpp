/*
 * Shows the hero's bag by tab together with the worn weapon and armour, and opens a popup with the
 * one action that suits an item. The popup calls back into zhuangbei(), xiexia() or shiyong(),
 * which change the hero's things. refresh() fetches the items of m_tab again, so an action has
 * only to set the tab and leave the redrawing to the refresh that follows. The tutorial is moved
 * on at several of these steps.
 */
#include "screens/economy/XingNangPage.h"

#include "economy/equipment.h"
#include "economy/item_cell.h"
#include "economy/item_use.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "frame/notice.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "screens/economy/ItemDetailWindow.h"
#include "screens/shell/GameTutor.h"
#include "screens/shell/HelpWindow.h"
#include "shell/GamePage.h"
#include "tables/schema/belongings.h"
#include "tables/schema/vocabulary.h"

#include <QPointer>

namespace liunian {

namespace {

// The view's tab numbers index this array, and redpoints() answers in the same order.
constexpr std::array bagTabs{BagTab::Equipment, BagTab::Materials, BagTab::Consumables, BagTab::Other};

const bool isBuiltAhead = GamePage::buildAhead<XingNangPage>();

} // namespace

void GamePage::ShowXingNang()
{
    open<XingNangPage>();
}

bool GamePage::isShowingXingNang()
{
    return isShowing(XingNangPage::staticMetaObject);
}

XingNangPage::XingNangPage() : m_items(bagItems(m_tab)) {}

void XingNangPage::refresh()
{
    m_items = bagItems(m_tab);
    Screen::refresh();
}

QString XingNangPage::power() const
{
    return QString("%1 功力").arg(heroPowerInHand());
}

int XingNangPage::weaponSet() const
{
    return activeWeaponSet();
}

QVariantMap XingNangPage::wuqi() const
{
    return equipmentSlot(wornWeapon(activeWeaponSet()));
}

QVariantMap XingNangPage::fangju() const
{
    return equipmentSlot(wornArmour());
}

QVariantList XingNangPage::redpoints() const
{
    return listOf(bagTabs, hasUnseenItems);
}

QVariantList XingNangPage::cells() const
{
    return m_cells([this] {
        return listOf(m_items, [](const Row<M_XingNang>& item) {
            QVariantMap cell = itemCell(*item);
            cell["alert"] = item->f_redpoint;
            return cell;
        });
    });
}

void XingNangPage::showItems(int tab)
{
    if (!isIndexOf(tab, bagTabs))
        return;
    m_tab = bagTabs[tab];
    refresh();
    if (m_tab == BagTab::Consumables)
        GameTutor::Next();
}

void XingNangPage::showXingNangItem(int index)
{
    // The copy is needed: showDetail() calls refresh(), which replaces m_items and would leave a
    // reference into it dangling.
    if (isIndexOf(index, m_items))
        showDetail(Row(m_items[index]));
}

void XingNangPage::showWuqi()
{
    // With no weapon worn the row is null and showDetail() returns without a popup.
    showDetail(wornWeapon(activeWeaponSet()));
}

void XingNangPage::showFangju()
{
    showDetail(wornArmour());
}

void XingNangPage::swapWuqi(int set)
{
    if (set != 0 && set != 1)
        return;
    selectWeaponSet(set);
    refresh();
    HeroChanged();
}

void XingNangPage::showHelp()
{
    GameWindow::Show<HelpWindow>(HelpType::行囊);
}

// The page and the status bar are refreshed when the popup closes, which it does after its action.
void XingNangPage::showDetail(const Row<M_XingNang>& item)
{
    if (!item)
        return;
    GameTutor::Next();
    // Cleared before refresh(), so that the cell loses its alert in the same redraw. The change is
    // saved at once unless the tutorial is showing.
    item->f_redpoint = false;
    if (!GameTutor::isShowing())
        DB::Save();
    refresh();

    ItemDetailWindow* popup = GameWindow::Show<ItemDetailWindow>(item);
    const auto offer = [&](const QString& name, void (XingNangPage::*action)(const Row<M_XingNang>&)) {
        // The action runs later, when the page may be gone or the item used up. QPointer turns
        // null with the page, and the lambda holds its own copy of the row, so both are tested
        // first.
        popup->showUseButton(name, [page = QPointer(this), action, item] {
            if (page && item)
                std::invoke(action, *page, item);
        });
    };
    // A worn piece is also equipment, so this test must come first or it would be offered 装备
    // again. An item that fits none of the cases gets a popup without a button.
    if (item->f_iseuipped)
        offer("卸下", &XingNangPage::xiexia);
    else if (isZhuangBei(item->f_type))
        offer("装备", &XingNangPage::zhuangbei);
    else if (isUsable(*item))
        offer("使用", &XingNangPage::shiyong);
}

void XingNangPage::zhuangbei(const Row<M_XingNang>& piece)
{
    GameTutor::Next();
    // Any reason stops the equipping, and all of them are reported together, one line each.
    const QStringList reasons = reasonsNotToEquip(*piece);
    if (reasons.isEmpty()) {
        GameResult::End();
        equip(piece);
        return;
    }
    GameResult::Begin();
    for (const QString& reason : reasons)
        GameResult::Append(reason, ResultType::NORMAL);
}

void XingNangPage::xiexia(const Row<M_XingNang>& piece)
{
    takeOff(piece);
    DB::Save();
    // Turns to the equipment tab, which the refresh after the popup closes will then load.
    m_tab = BagTab::Equipment;
}

void XingNangPage::shiyong(const Row<M_XingNang>& item)
{
    GameTutor::Next();
    useItem(item);
}

} // namespace liunian
