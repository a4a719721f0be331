/*
 * Turns the player's ticks into marks on the items to be sold. A tick stands for a group, a kind
 * or a grade; setTick passes a group's state on to its kinds, and markTickedItems then reads the
 * kinds and grades only. Group ticks therefore have no effect of their own on the marks.
 */
#include "economy/bulk_sale.h"

#include "economy/bag.h"
#include "economy/trade.h"
#include "tables/schema/belongings.h"

namespace liunian {

namespace {

// The numbers are compared with the stored f_batchtype and index the labels in labelOf, so the
// order must be kept.
enum Batch { NoBatch, Weapons, Materials, Gifts };

Batch batchOf(ItemType type)
{
    switch (bagTabOf(type)) {
    // Armour belongs to no group, so ticking the weapons leaves its tick alone.
    case BagTab::Equipment: return type == ItemType::防具 ? NoBatch : Weapons;
    case BagTab::Materials: return Materials;
    case BagTab::Other: return Gifts;
    default: return NoBatch;
    }
}

} // namespace

int batchOf(const M_PiLiangSelect& tick)
{
    if (tick.f_type == PiLiangType::Batch)
        return tick.f_batchtype;
    return tick.f_type == PiLiangType::Type ? batchOf(tick.f_itemtype) : NoBatch;
}

QString labelOf(const M_PiLiangSelect& tick)
{
    if (tick.f_type == PiLiangType::Batch)
        return QStringList{"", "武器", "材料", "雅物"}.value(tick.f_batchtype);
    return tick.f_type == PiLiangType::Type ? enumName(tick.f_itemtype) : enumName(tick.f_itemrare);
}

void setTick(M_PiLiangSelect& tick, bool isOn)
{
    tick.f_selected = isOn;
    // Grade ticks and ungrouped kinds also count as NoBatch. Without this guard, a group tick
    // numbered 0 would switch them all.
    if (tick.f_type != PiLiangType::Batch || tick.f_batchtype == NoBatch)
        return;
    M_PiLiangSelect::ForEachEntity([&](M_PiLiangSelect& member) {
        if (batchOf(member) == tick.f_batchtype)
            member.f_selected = isOn;
    });
}

void markTickedItems()
{
    QList<ItemType> types;
    QList<ItemRare> grades;
    M_PiLiangSelect::ForEachEntity([&](const M_PiLiangSelect& tick) {
        if (tick.f_selected && tick.f_type == PiLiangType::Type)
            types << tick.f_itemtype;
        if (tick.f_selected && tick.f_type == PiLiangType::Rare)
            grades << tick.f_itemrare;
    });
    // Every resellable row is written, which clears marks left from an earlier choice. A kind
    // ticked without a grade, or a grade without a kind, marks nothing.
    for (const Row<M_XingNang>& item : M_XingNang::FindEntities(isResellable))
        item->f_selected = types.contains(item->f_type) && grades.contains(item->f_rare);
}

} // namespace liunian
