/*
 * Tours the bag, trade, crafts, goals and mail. beginWealthyLife gives the first three a hero who
 * owns goods of many kinds and grades, and the chapters then add the rows a page needs before
 * opening it, since the pages are to find them there. Windows are closed in the reverse of the
 * order they were opened, so that the next tap reaches the page beneath.
 */
#include "dialogue/GameDialogue.h"
#include "dialogue/gifts.h"
#include "economy/bag.h"
#include "economy/equipment.h"
#include "economy/titles.h"
#include "frame/GameWindow.h"
#include "life/bag_items.h"
#include "life/goals.h"
#include "life/hero.h"
#include "screens/economy/JiaoYiWindow.h"
#include "screens/economy/ShengchanWindow.h"
#include "screens/economy/SongLiWindow.h"
#include "shell/GamePage.h"
#include "staging/goods.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/world.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

// Goes through every grade and type. Gear comes as single pieces, other goods three at a time, and
// a pair of type and grade for which no item exists is skipped.
void beginWealthyLife()
{
    beginLife({.attributes = 400});
    for (const ItemRare rare : enumMembers<ItemRare>()) {
        for (const ItemType type : enumMembers<ItemType>()) {
            // Only swords get the red point, so the bag shows marked and unmarked pieces side by
            // side.
            if (isZhuangBei(type))
                giveGear(type, rare)->f_redpoint = type == ItemType::剑;
            else if (const auto item = someItem(type, rare))
                giveItem(item, 3);
        }
    }
}

const TourChapter bag("bag", [](Tour& tour) {
    beginWealthyLife();
    GamePage::ShowXingNang();
    tour.shot("bag-unarmed");
    tour.tap("bag.cell1");
    tour.shot("bag-piece");
    tour.tap("item.action");
    // Worn only now, after the picture of the unarmed hero has been taken.
    equip(giveGear(ItemType::剑, ItemRare::五阶));
    equip(giveGear(ItemType::防具, ItemRare::四阶));
    tour.tap("bag.tab2");
    tour.shot("bag-consumables");
    tour.tap("bag.cell0");
    tour.shot("bag-manual");
    tour.tap("window.close");
    tour.tap("bag.weapon");
    tour.tap("卸下");
    tour.tap("bag.set1");

    // Seven types from 拳套 on and five grades: as 7 and 5 share no factor, the pairs repeat only
    // after 35 pieces, so a thousand give each pair 28 or 29 times. Piece 8 is the second type in
    // the fourth grade. The seven types have to be neighbours in the enum.
    for (int i = 0; i < 1000; ++i)
        giveGear(ItemType(int(ItemType::拳套) + i % 7), ItemRare(i % 5));
    tour.tap("bag.tab0");
    tour.press({540, 1600});
    // A drag in small steps, like a finger's: thirteen moves from 1550 down to 950, then the
    // release at 900.
    for (int y = 1550; y > 900; y -= 50)
        tour.moveTo({540, double(y)});
    tour.release({540, 900});
    tour.wait(2);
    tour.shot("bag-crammed");
});

const TourChapter trade("trade", [](Tour& tour) {
    beginWealthyLife();
    const auto smith = M_Npc::GetEntity("祝铁山");
    // The shop's stock is the pieces filed under this owner, four types in two grades, eight in
    // all.
    for (const ItemType type : {ItemType::剑, ItemType::刀, ItemType::枪, ItemType::防具}) {
        for (const ItemRare rare : {ItemRare::二阶, ItemRare::五阶})
            giveGear(type, rare)->f_juesename = "祝铁山_shop";
    }
    // 刀 and 剑 get a change of 40, 枪 gets -20, and 防具 is in neither row, so the shop shows raised,
    // lowered and plain prices together. The rows must be there before the window opens.
    for (const auto& [kinds, change] : {std::pair{"刀,剑", 40}, {"枪,棍", -20}}) {
        const auto news = M_ShiJian::NewEntity();
        news->f_renwuname = "价格";
        news->f_missiontarget = kinds;
        news->f_intparam1 = change;
    }
    GameWindow::Show<JiaoYiWindow>(smith, TradeMode::Shop);
    tour.tap("trade.cell0");
    tour.shot("trade-buy");
    tour.tap("trade.confirm");
    tour.tap("卖出");
    tour.tap("批量选择");
    tour.tap("雅物");
    tour.tap("五阶");
    tour.wait(4);
    tour.shot("trade-bulk");
    tour.tap("确定");
    tour.tap("mark1");
    tour.tap("trade.cell2");
    tour.tap("trade.more");
    tour.shot("trade-sell");
    tour.tap("trade.bulk");
    tour.tap("window.close");

    smith->f_l_jiu = smith->f_l_qi = true;
    // The talk comes before the gift window, which is opened on top of it; talk::leave() below
    // ends it once the window is closed.
    GameDialogue::TalkTo(smith);
    GameWindow::Show<SongLiWindow>(GameDialogue::giftChoice(smith));
    tour.tap("choice.cell0");
    tour.wait(4);
    tour.shot("trade-gift");
    tour.tap("choice.action");
    tour.tap("window.close");
    talk::leave();

    const auto order =
        M_PeiFang::FindEntity([](const M_PeiFang& recipe) { return recipe.f_chanwutype == ItemType::丹药; });
    // Gives exactly the amount the order names, so that it can be handed in.
    giveItem(M_GItem::GetEntity(order->f_chanwuname), order->f_chanwuqty);
    GameWindow::Show<SongLiWindow>(ItemChoice::sectOrder(order));
    tour.tap("choice.cell0");
    tour.wait(4);
    tour.shot("trade-hand-in");
    tour.tap("提交");
});

const TourChapter crafts("crafts", [](Tour& tour) {
    beginWealthyLife();
    // Learned all at once, so that the workshops have recipes to list whatever the hero's
    // progress.
    M_PeiFang::ForEachEntity([](M_PeiFang& recipe) { recipe.f_islearned = true; });
    GameWindow::Show<ShengchanWindow>(ShengChanType::锻造);
    tour.tap("刀剑");
    tour.tap("craft.cell0");
    tour.shot("crafts-forge");
    tour.tap("item.cell");
    tour.shot("crafts-product");
    tour.tap("window.close");
    tour.tap("material0");
    // The first close shuts what material0 opened, the second the workshop itself.
    tour.tap("window.close");
    tour.tap("window.close");

    M_GItem::ForEachEntity([](const Row<M_GItem>& item) {
        // Nine of every item that belongs on the materials tab, so the brewing below does not fail
        // for want of them.
        if (bagTabOf(item->f_type) == BagTab::Materials)
            giveItem(item, 9);
    });
    GameWindow::Show<ShengchanWindow>(ShengChanType::炼丹);
    tour.shot("crafts-furnace");
    auto& furnace = *findScreen<ShengchanWindow>();
    // Picks the last recipe: with twelve listed, index 11. The list must not be empty.
    furnace.xuanzetuzhi(int(furnace.recipes().size()) - 1);
    tour.tap("craft.start");
    tour.shot("crafts-brewed");
    tour.tap("window.close");
    tour.wait(5);

    equip(giveGear(ItemType::刀, ItemRare::五阶));
    GamePage::ShowMingKe();
    tour.shot("crafts-engraving");
    tour.tap("选择装备");
    tour.tap("choice.cell0");
    tour.shot("crafts-piece");
    tour.tap("choice.action");
    tour.tap("选择铭纹");
    tour.tap("惊鸿");
    tour.shot("crafts-inscriptions");
    tour.tap("inscription.select");
    tour.tap("engrave.start");
    // A second inscription is chosen after the first has been engraved, so the preview deals with
    // a piece already worked on.
    tour.tap("选择铭纹");
    tour.tap("崩岳");
    tour.tap("inscription.select");
    tour.wait(4);
    tour.shot("crafts-preview");
});

const TourChapter goals("goals", [](Tour& tour) {
    beginLife();
    // Takes the first title of every grade, so each grade needs at least one that can be drawn.
    for (const ChengHaoRare grade : enumMembers<ChengHaoRare>())
        grantTitle(drawableTitles(grade).front());
    currentGoals().front()->f_MuBiaoRewardType = MuBiaoRewardType::称号;
    currentGoals().front()->f_rewardvalue = int(ChengHaoRare::中级);
    // Progress equal to the goal's own quantity completes it, so goal.claim0 can be tapped. The
    // reward was changed first, so the claim leads to a choice of titles.
    setGoalProgress(currentGoals().front()->f_type, currentGoals().front()->f_qty);
    GamePage::ShowMuBiao();
    tour.shot("goals");
    tour.tap("goal.claim0");
    tour.listen();
    tour.shot("goals-choice");
    tour.choose("+");
    tour.wait(4);
    tour.tap("我的称号");
    tour.shot("goals-titles");
    tour.tap("window.close");

    const auto mail = M_Mail::NewEntity();
    mail->f_name = "Parcel";
    mail->f_title = "故人来信";
    mail->f_desc = "一别经年，闻君声名日盛。山中新茶初焙，托人捎去少许，聊表寸心。";
    // Stored by name, so the item must exist in this type and grade.
    mail->f_item1 = someItem(ItemType::茶类, ItemRare::三阶)->f_name;
    mail->f_item1qty = 3;
    GamePage::ShowYouJian();
    tour.shot("goals-mail");
    // The parcel is claimed before read mail is deleted; the last shot is of the empty box.
    tour.tap("全部领取");
    tour.tap("删除已读");
    tour.wait(4);
    tour.shot("goals-no-mail");
});

} // namespace
} // namespace liunian
