/*
 * Looks up design rows by kind and grade and turns them into belongings of the hero, either by
 * adding an item to the bag or by forging a piece from a recipe.
 */
#include "staging/goods.h"

#include "life/bag_items.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"

namespace liunian {

Row<M_GItem> someItem(ItemType type, ItemRare rare)
{
    return M_GItem::FindEntity([&](const M_GItem& item) { return item.f_type == type && item.f_rare == rare; });
}

Row<M_XingNang> giveItem(const Row<M_GItem>& item, int qty)
{
    return AddToXingNang(item, heroKey, qty);
}

Row<M_XingNang> giveGear(ItemType type, ItemRare rare)
{
    const auto recipes = M_PeiFang::FindEntities([&](const M_PeiFang& recipe) {
        return recipe.f_chanwutype == type && recipe.f_chanwurare == rare && recipe.f_isjichusucai;
    });
    // The kind and grade asked for must have such a recipe, since back() needs at least one match.
    const auto piece = CreateZhuangBei(recipes.back());
    piece->f_juesename = heroKey;
    return piece;
}

} // namespace liunian
