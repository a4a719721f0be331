#include "economy/ItemChoice.h"

#include "dialogue/GameQuest.h"
#include "dialogue/gifts.h"
#include "economy/bag.h"
#include "economy/engraving.h"
#include "economy/screens/MingKePage.h"
#include "economy/screens/SongLiWindow.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "shell/portraits.h"

namespace liunian {

namespace {

template <class Filter>
Rows<M_XingNang> heroItemsWhere(Filter filter)
{
    return M_XingNang::FindEntities(
        [&](const M_XingNang& item) { return item.f_juesename == heroKey && filter(item); });
}

std::vector<ItemChoice::Tab> giftTabs(const M_Npc& npc)
{
    std::vector<ItemChoice::Tab> tabs;
    for (const ItemType kind : GameDialogue::likedKinds(npc)) {
        const auto isWelcome = [&](const M_XingNang& item) {
            return item.f_type == kind && GameDialogue::likes(npc, item);
        };
        tabs.push_back({enumName(kind), heroItemsWhere(isWelcome)});
    }
    const auto isTrifle = [&](const M_XingNang& item) {
        return bagTabOf(item.f_type) == BagTab::Other && !GameDialogue::likes(npc, item);
    };
    tabs.push_back({"其他", heroItemsWhere(isTrifle)});
    return tabs;
}

QString tasteOf(const M_Npc& npc, bool likesAnything)
{
    if (!likesAnything)
        return "别无所好，送什么都是一份心意。";
    if (npc.f_likerare == ItemRare::一阶)
        return "不计贵贱，只看合不合心意。";
    return "眼界颇高，" + enumName(npc.f_likerare) + "以上的才算合意。";
}

bool offerGift(const Row<M_Npc>& npc, const Row<M_XingNang>& gift)
{
    GameResult::Begin();
    if (GameDialogue::dueWish(*npc)) {
        GameResult::Append(fullName(npc) + "心事重重，不愿接受你的礼物", ResultType::NORMAL);
        return false;
    }
    GameDialogue::giveGift(npc, gift);
    DB::Save();
    return true;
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

ItemChoice ItemChoice::gift(const Row<M_Npc>& npc)
{
    ItemChoice choice;
    choice.title = "送礼";
    choice.verb = "赠送";
    choice.portrait = portraitOf(*npc);
    choice.tabs = giftTabs(*npc);
    choice.hint = fullName(npc) + tasteOf(*npc, choice.tabs.size() > 1);
    choice.emptyText = "行囊里没有这样的礼物";
    choice.staysOpen = true;
    choice.act = [npc](const Row<M_XingNang>& item) { return offerGift(npc, item); };
    choice.leave = GameDialogue::SongLiBack;
    return choice;
}

ItemChoice ItemChoice::sectOrder(const Row<M_PeiFang>& recipe)
{
    const auto isOrdered = [&](const M_XingNang& item) {
        return !item.f_iseuipped && item.f_daojuname == recipe->f_chanwuname;
    };
    ItemChoice choice = handIn(M_GItem::GetEntity(recipe->f_chanwuname)->f_chnname, heroItemsWhere(isOrdered));
    choice.quantityNeeded = recipe->f_chanwuqty;
    choice.act = [qty = recipe->f_chanwuqty](const Row<M_XingNang>& item) {
        takeFromStack(item, qty);
        GameQuest::ReceiveMsg(QuestMsg("门派生产选择确认"));
        return true;
    };
    return choice;
}

ItemChoice ItemChoice::forQuest(const Rows<M_XingNang>& items, const QString& title, const QString& message)
{
    ItemChoice choice = handIn(title, items);
    choice.act = [message](const Row<M_XingNang>& item) {
        GameQuest::ReceiveMsg(QuestMsg(message, item->f_name));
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
    for (const Row<M_XingNang>& piece : engravablePieces())
        choice.tabs[piece->f_type == ItemType::防具 ? 1 : 0].items.push_back(piece);
    choice.act = [](const Row<M_XingNang>& piece) {
        MingKePage::SetZhuangBei(piece);
        return true;
    };
    return choice;
}

void openItemChoice(ItemChoice choice)
{
    GameWindow::Show<SongLiWindow>(std::move(choice));
}

} // namespace liunian
