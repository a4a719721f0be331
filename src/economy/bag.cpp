/*
 * Sorts the hero's belongings into compartments by item type. bagTabOf is the single rule for
 * this, and both the lists and the test for unseen items go through it.
 */
#include "economy/bag.h"

#include "life/bag_items.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"

namespace liunian {

BagTab bagTabOf(ItemType type)
{
    if (isZhuangBei(type))
        return BagTab::Equipment;
    // These range tests rest on the order of the ItemType values, so a type inserted into the enum
    // may change compartment. Equipment is settled first and never reaches them.
    if (type >= ItemType::矿石 && type <= ItemType::玉石)
        return BagTab::Materials;
    return type <= ItemType::酒类 ? BagTab::Other : BagTab::Consumables;
}

Rows<M_XingNang> bagItems(BagTab tab)
{
    return M_XingNang::GroupEntities(
        heroKey, [&](const M_XingNang& item) { return bagTabOf(item.f_type) == tab && !item.f_iseuipped; },
        [](const M_XingNang& a, const M_XingNang& b) { return a.f_isnew != b.f_isnew ? a.f_isnew : isFiner(a, b); });
}

bool hasUnseenItems(BagTab tab)
{
    // Materials and other goods never report anything unseen, even if a row carries the mark.
    if (tab != BagTab::Equipment && tab != BagTab::Consumables)
        return false;
    return bool(M_XingNang::FindInGroup(
        heroKey, [&](const M_XingNang& item) { return item.f_redpoint && bagTabOf(item.f_type) == tab; }));
}

bool isFiner(const M_XingNang& a, const M_XingNang& b)
{
    return a.f_rare != b.f_rare ? a.f_rare > b.f_rare : a.f_type < b.f_type;
}

void takeFromStack(const Row<M_XingNang>& stack, int qty)
{
    // Taking 5 from 5 leaves 0 and deletes the row; taking 3 leaves 2 and keeps it. The row must
    // not be used afterwards unless some are known to remain.
    stack->f_qty -= qty;
    if (stack->f_qty < 1)
        stack.Delete();
}

} // namespace liunian
