// Collecting rewards, and putting what lies in the bag to use.

#include "tables/schema/belongings.h"
#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "economy/bag.h"
#include "economy/equipment.h"
#include "economy/goal_rewards.h"
#include "economy/item_cell.h"
#include "economy/item_use.h"
#include "life/bag_items.h"
#include "life/goals.h"
#include "screens/economy/ItemDetailWindow.h"
#include "screens/economy/MuBiaoPage.h"
#include "screens/economy/XingNangPage.h"
#include "tables/schema/progression.h"

namespace liunian::bot {

namespace {

bool helpsNow(const Row<M_XingNang>& item)
{
    if (!isUsable(*item) || !reasonsNotToUse(*item).isEmpty())
        return false;
    // Only manuals are put to isWorthReading, which looks up the art that the item teaches; other
    // usable items pass at once.
    return item->f_type != ItemType::秘笈 || isWorthReading(*designOf(*item));
}

// In points of attack, by roughly what each figure adds to the power of a hero in middle life.
float worthOf(const Row<M_XingNang>& piece)
{
    // An empty slot is worth 0, so that a first piece counts with its full worth.
    if (!piece)
        return 0;
    const int bonuses = piece->f_lvli + piece->f_gengu + piece->f_tipo + piece->f_shenfa;
    // Attack 100, defence 50, health 200 and bonuses of 20 in all come to 100 + 30 + 20 + 5 = 155.
    return float(piece->f_att) + 0.6f * float(piece->f_def) + 0.1f * float(piece->f_hp) + 0.25f * float(bonuses);
}

} // namespace

bool claimGoals(Diary&)
{
    const Row<M_MuBiao> goal =
        M_MuBiao::FindEntity([](const M_MuBiao& it) { return it.f_iscurrent && isClaimable(it); });
    if (!goal)
        return false;
    fromBottomBar("muBiao");
    auto& page = expect<MuBiaoPage>();
    // The position is looked up in the open page's own list, so the page has to come first.
    press(page, "getReward", {positionOf(goal, page.goals())});
    return true;
}

bool useWhatHelps(Diary&)
{
    const Rows<M_XingNang> items = heroItems();
    const auto item =
        std::ranges::find_if(items, [](const Row<M_XingNang>& item) { return helpsNow(item) && !isOwedToSect(*item); });
    if (item == items.end())
        return false;
    useFromBag(*item);
    return true;
}

// Weapons of a type other than ownWeapon() gain 0, which keeps wearTheBest from swapping the
// hero's style away.
float gainFrom(const M_XingNang& piece)
{
    if (piece.f_type == ItemType::防具)
        return worthOf(piece.handle()) - worthOf(wornArmour());
    if (!isZhuangBei(piece.f_type) || GetBingQiType(piece.f_type) != ownWeapon())
        return 0;
    return worthOf(piece.handle()) - worthOf(wornWeapon(activeWeaponSet()));
}

void useFromBag(const Row<M_XingNang>& item)
{
    if (!front().as<XingNangPage>())
        fromHeroPage("showXingNang");
    auto& bag = expect<XingNangPage>();
    press(bag, "showItems", {int(bagTabOf(item->f_type))});
    // Looked up only after the tab is chosen, since the position counts within the items that the
    // page then lists.
    press(bag, "showXingNangItem", {positionOf(item, bag.items())});
    press(expect<ItemDetailWindow>(), "shiyong");
}

bool wearTheBest(Diary&)
{
    for (const Row<M_XingNang>& piece : bagItems(BagTab::Equipment)) {
        // The first improvement is taken, not the greatest; a better piece gets its turn on a
        // later move. An equal piece gains 0 and stays in the bag, so two alike are not swapped
        // forever.
        if (gainFrom(*piece) > 0 && reasonsNotToEquip(*piece).isEmpty()) {
            useFromBag(piece);
            return true;
        }
    }
    return false;
}

} // namespace liunian::bot
