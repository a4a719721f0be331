/*
 * Builds the maps from which the item cells are drawn, for bag rows, design items and recipes
 * alike. The overloads narrow down to one helper, cell, which colours the name and sets the icon
 * path; equipmentSlot adds the extras of a worn piece on top of that same map.
 */
#include "economy/item_cell.h"

#include "economy/item_description.h"
#include "engine/rich_text.h"
#include "life/bag_items.h"
#include "life/rarity_colours.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"

namespace liunian {

namespace {

QVariantMap cell(const Row<M_GItem>& design, const QString& name, ItemRare rare, const QString& count)
{
    // The grey of the lowest grade is too faint for small writing, which keeps its ink.
    return {{"name", rare == ItemRare::一阶 ? name : colored(name, DarkColor(rare))},
            {"grade", int(rare)},
            {"icon", design ? "Texture/item/" + design->f_png : QString()},
            {"count", count}};
}

} // namespace

QVariantMap itemCell(const M_XingNang& item)
{
    // A single item shows no number: a quantity of 1 gives an empty count, 2 gives "2".
    return itemCell(item, item.f_qty > 1 ? QString::number(item.f_qty) : QString());
}

QVariantMap itemCell(const M_XingNang& item, const QString& count)
{
    // Name and grade come from the bag row, which may differ from its design; the design supplies
    // the icon.
    return cell(designOf(item), item.f_showname, item.f_rare, count);
}

QVariantMap itemCell(const M_GItem& item, const QString& count)
{
    return cell(item.handle(), item.f_chnname, item.f_rare, count);
}

QVariantMap itemCell(const M_PeiFang& recipe)
{
    return itemCell(*M_GItem::GetEntity(recipe.f_chanwuname));
}

QVariantMap equipmentSlot(const Row<M_XingNang>& piece)
{
    if (!piece)
        return {};
    // Armour is named here directly, and the other types go through GetBingQiType to find their
    // badge.
    const QString kind = piece->f_type == ItemType::防具 ? "防具" : enumName(GetBingQiType(piece->f_type));
    QVariantMap slot = itemCell(*piece);
    slot.insert({{"glow", getRareColor(piece->f_rare)},
                 {"badge", "Icon/weapon/" + kind},
                 {"lines", wornLines(*piece)},
                 {"material", materialLine(*piece)}});
    return slot;
}

Row<M_GItem> designOf(const M_XingNang& item)
{
    return M_GItem::GetEntity(item.f_daojuname);
}

} // namespace liunian
