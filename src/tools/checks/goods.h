// What the checks of items and of recipes share: the families of goods, and the questions both ask of a row.
#pragma once

#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tools/checks/Checker.h"

#include <array>

namespace liunian {

inline constexpr std::array weaponKinds = {ItemType::拳套, ItemType::剑, ItemType::刀,
                                           ItemType::枪,   ItemType::棍, ItemType::暗器};
inline constexpr std::array gearKinds = {ItemType::拳套, ItemType::剑,   ItemType::刀,  ItemType::枪,
                                         ItemType::棍,   ItemType::暗器, ItemType::防具};
inline constexpr std::array artKinds = {ItemType::琴谱, ItemType::棋谱, ItemType::书法,
                                        ItemType::绘画, ItemType::茶类, ItemType::酒类};
inline constexpr std::array materialKinds = {ItemType::矿石, ItemType::草药, ItemType::皮毛};

inline QString describe(ItemType kind, ItemRare grade)
{
    return enumName(grade) + " " + enumName(kind);
}

// Something is drawn at random from the rows that pass the filter.
template <class T, class Filter>
void hasSome(Checker& check, const QString& what, Filter filter)
{
    check.expect(bool(T::FindEntity(filter)), T::table().schema().name + " has no " + what);
}

// Many tables repeat an item's kind and grade beside its key.
template <class T>
void copiesItem(Checker& check, const T& row, const QString& column, const QString& key, ItemType kind, ItemRare grade)
{
    check.refers<M_GItem>(row, column, key);
    if (const Row<M_GItem> item = M_GItem::GetEntity(key)) {
        check.expect(item->f_type == kind && item->f_rare == grade, row, column,
                     "the item is a " + describe(item->f_type, item->f_rare) + ", not a " + describe(kind, grade));
    }
}

template <class T, class Number>
void isRange(Checker& check, const T& row, const QString& column, Number least, Number most)
{
    check.expect(least <= most, row, column, "is above its maximum");
}

} // namespace liunian
