/*
 * Prepares the choices that the item window offers. Each factory fills in the texts, the tabs of
 * rows and an `act` to be run on the picked row; openItemChoice then hands the finished choice to
 * the screen through a post. The factories change nothing themselves: any effect waits until `act`
 * is called.
 */
#include "economy/ItemChoice.h"

#include "economy/bag.h"
#include "economy/economy_screens.h"
#include "economy/engraving.h"
#include "frame/GameResult.h"
#include "frame/posts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"

namespace liunian {

namespace {

template <class Filter>
Rows<M_XingNang> heroItemsWhere(Filter filter)
{
    return M_XingNang::FindEntities(
        [&](const M_XingNang& item) { return item.f_juesename == heroKey && filter(item); });
}

ItemChoice handIn(const QString& label, const Rows<M_XingNang>& items)
{
    ItemChoice choice;
    choice.title = "选择";
    choice.verb = "提交";
    choice.emptyText = "行囊里没有合用的东西";
    choice.tabs = {{label, items}};
    return choice;
}

} // namespace

ItemChoice ItemChoice::sectOrder(const Row<M_PeiFang>& recipe)
{
    const auto isOrdered = [&](const M_XingNang& item) {
        // Worn pieces are left out, so that an order cannot take something off the hero's body.
        return !item.f_iseuipped && item.f_daojuname == recipe->f_chanwuname;
    };
    ItemChoice choice = handIn(M_GItem::GetEntity(recipe->f_chanwuname)->f_chnname, heroItemsWhere(isOrdered));
    choice.quantityNeeded = recipe->f_chanwuqty;
    // The quantity is captured by value because `act` runs later, apart from this call. It tests
    // no quantity itself; quantityNeeded carries that demand to the window.
    choice.act = [qty = recipe->f_chanwuqty](const Row<M_XingNang>& item) {
        takeFromStack(item, qty);
        postToQuests(QuestMsg("门派生产选择确认"));
        return true;
    };
    return choice;
}

ItemChoice ItemChoice::forQuest(const Rows<M_XingNang>& items, const QString& title, const QString& message)
{
    ItemChoice choice = handIn(title, items);
    // Only the row's name is sent and the row stays in the bag, unlike in sectOrder, which takes
    // the goods before it tells the quests.
    choice.act = [message](const Row<M_XingNang>& item) {
        postToQuests(QuestMsg(message, item->f_name));
        return true;
    };
    return choice;
}

ItemChoice ItemChoice::forEngraving()
{
    ItemChoice choice;
    choice.title = "装备";
    choice.verb = "选择";
    choice.emptyText = "唯有五阶的良材才经得起铭刻，\n寒铁与琉璃却是刻不动的";
    choice.tabs = {{"武器", {}}, {"防具", {}}};
    // Tab 0 must stay weapons and tab 1 armour, as the index is chosen here. Appending keeps the
    // order of engravablePieces, so worn pieces lead each tab.
    for (const Row<M_XingNang>& piece : engravablePieces())
        choice.tabs[piece->f_type == ItemType::防具 ? 1 : 0].items.push_back(piece);
    choice.act = [](const Row<M_XingNang>& piece) {
        ask<posts::PickPieceToEngrave>(piece);
        return true;
    };
    return choice;
}

void openItemChoice(ItemChoice choice)
{
    ask<posts::OpenItemChoice>(std::move(choice));
}

} // namespace liunian
