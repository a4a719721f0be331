/*
 * Handles gifts to a character and the wishes that grow from the friendship. A gift takes one of
 * two ways: the script holds one out with HoldOutLikedGift and completes it with SongLiConfirm, or
 * the choice built by giftChoice hands over a piece at each act. Both end in giveGift, which
 * raises the intimacy, and checkQingYuan then looks for a wish that is due and creates its quest.
 * The scripted way does so right after its gift, the other on leaving, in SongLiBack.
 */
#include "dialogue/gifts.h"
#include "economy/ItemChoice.h"
#include "life/portraits.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "dialogue/effort.h"
#include "dialogue/introduction.h"
#include "economy/bag.h"
#include "engine/handlers.h"
#include "engine/service.h"
#include "frame/GameResult.h"
#include "life/goals.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

using namespace GameDialogue;

// The gift that the hero is holding out, and has not handed over yet.
struct HeldOut {
    Row<M_XingNang> liwu;
};

int favourOf(const M_Npc& npc, const M_XingNang& gift)
{
    const int grade = int(gift.f_rare);
    // A liked gift brings 50, and 25 more for each grade above the least that the character cares
    // for: two grades above bring 100. The difference is not negative, since likes() demands that
    // least grade. Another gift brings 5 and 5 more per grade, so a grade of value 3 brings 20.
    return likes(npc, gift) ? 50 + 25 * (grade - int(npc.f_likerare)) : 5 + 5 * grade;
}

void nameGift(const M_XingNang& gift)
{
    setVariable("liwuname", M_GItem::GetEntity(gift.f_daojuname)->f_chnname);
}

// The plainest thing in the hero's bag that the character would be glad of.
Row<M_XingNang> plainestLikedGift()
{
    const Row<M_Npc> npc = Npc();
    const auto liked = M_XingNang::FindEntities(
        [&](const M_XingNang& item) { return item.f_juesename == heroKey && likes(*npc, item); },
        [](const M_XingNang& a, const M_XingNang& b) { return a.f_rare < b.f_rare; });
    return liked.empty() ? nullptr : liked.front();
}

void SongLi(const Row<M_XingNang>& liwu)
{
    stop();
    service<HeldOut>().liwu = liwu;
    nameGift(*liwu);
    // The script's variables and the held gift are in place before start(), so that the
    // conversation finds them from its first line.
    setVariable("gift_is_held_out", true);
    start("SongLi");
}

// Lets the script go on only if there is nothing to hold out.
void HoldOutLikedGift()
{
    if (const Row<M_XingNang> gift = plainestLikedGift())
        SongLi(gift);
}

void SongLiConfirm()
{
    // The holder is emptied as it is read, so a second confirmation finds nothing and gives
    // nothing.
    const Row<M_XingNang> gift = std::exchange(service<HeldOut>().liwu, nullptr);
    if (!gift)
        return;
    GameResult::Begin();
    giveGift(Npc(), gift);
    // The intimacy has just risen, so a wish may have fallen due. The character's variables are
    // written afterwards, so that "hasqingyuan" takes account of a quest created here.
    checkQingYuan();
    setNPCInfo(Npc());
}

const Handlers handlers{{"HoldOutLikedGift", HoldOutLikedGift}, {"SongLiConfirm", SongLiConfirm}};

} // namespace

std::vector<ItemType> GameDialogue::likedKinds(const M_Npc& npc)
{
    using enum ItemType;
    const std::pair<ItemType, bool> tastes[] = {{琴谱, npc.f_l_qin}, {棋谱, npc.f_l_qi},  {书法, npc.f_l_shu},
                                                {绘画, npc.f_l_hua}, {茶类, npc.f_l_cha}, {酒类, npc.f_l_jiu}};
    std::vector<ItemType> kinds;
    for (const auto& [kind, isLiked] : tastes) {
        if (isLiked)
            kinds.push_back(kind);
    }
    return kinds;
}

bool GameDialogue::likes(const M_Npc& npc, const M_XingNang& gift)
{
    // Kind and grade must both suit. A character who collects nothing likes no gift, whatever its
    // grade.
    return gift.f_rare >= npc.f_likerare && std::ranges::count(likedKinds(npc), gift.f_type) > 0;
}

void GameDialogue::giveGift(const Row<M_Npc>& npc, const Row<M_XingNang>& gift)
{
    const bool isLiked = likes(*npc, *gift);
    npc->f_qinmidu += favourOf(*npc, *gift);
    GameResult::Append("你与" + fullName(npc) + (isLiked ? "的关系变得更为亲密了" : "的关系稍微变得更好了"),
                       ResultType::GOOD);
    playOutcome(isLiked);
    setVariable("islike", isLiked);
    nameGift(*gift);
    // The stack is reduced last, after everything that reads the gift's row.
    takeFromStack(gift, 1);
}

Row<M_QingYuan> GameDialogue::dueWish(const M_Npc& npc, bool isNew)
{
    // The wish that asks for the least intimacy comes first: at 250, with unfinished wishes at 100
    // and 200, the one at 100 is returned.
    const auto due = M_QingYuan::FindEntities(
        [&](const M_QingYuan& wish) {
            return wish.f_juesename == npc.f_name && wish.f_youhaodu <= npc.f_qinmidu && !wish.f_isfinish &&
                   GameQuest::hasKind(wish.f_questtype) && !(isNew && isWishTaken(wish));
        },
        [](const M_QingYuan& a, const M_QingYuan& b) { return a.f_youhaodu < b.f_youhaodu; });
    return due.empty() ? nullptr : due.front();
}

bool GameDialogue::isWishTaken(const M_QingYuan& wish)
{
    // Neither f_valid nor f_isfinish is asked, so the quest's row counts in whatever state it is.
    return bool(M_RenWu::FindEntity([&](const M_RenWu& quest) {
        return quest.f_missiontype == MissionType::情缘任务 && quest.f_strparam2 == wish.f_name;
    }));
}

bool GameDialogue::hasOpenWish(const M_Npc& npc)
{
    // Unlike isWishTaken(), this wants a valid and unfinished row, so a quest that is set aside
    // does not hold back the character's next wish.
    return bool(M_RenWu::FindEntity([&](const M_RenWu& quest) {
        return quest.f_faqijuese == npc.f_name && quest.f_missiontype == MissionType::情缘任务 && !quest.f_isfinish &&
               quest.f_valid;
    }));
}

bool GameDialogue::checkQingYuan()
{
    recountFriendGoals();

    const Row<M_Npc> npc = Npc();
    // A wish set aside while its friend is away is still taken: it must not start a second time.
    const Row<M_QingYuan> wish = hasOpenWish(*npc) ? nullptr : dueWish(*npc, /*isNew=*/true);
    // The scene in which the wish is voiced is named afresh, so that an old one is never played again.
    setVariable("quest_entrance", QString());
    if (wish)
        SetVariables(GameQuest::CreateQuest({wish->f_questtype, npc, 0, wish->f_name}));
    setVariable("beginqingyuan", bool(wish));
    // The save happens whether or not a wish began. It also keeps the gift of SongLiConfirm(),
    // which does not save by itself.
    DB::Save();
    return bool(wish);
}

void GameDialogue::SongLiBack(bool hasSong)
{
    stop();
    const bool hasNewWish = checkQingYuan();
    setNPCInfo(Npc());
    // With neither a new wish nor an accepted gift the talk returns to its start. Otherwise the
    // conversation of the scripted way is used again, told that nothing is held out any more.
    if (hasNewWish || hasSong)
        StartConversation(Npc(), {"SongLi", {{"gift_is_held_out", false}, {"gift_was_given", hasSong}}});
    else
        BackToStart();
}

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
    for (const ItemType kind : likedKinds(npc)) {
        const auto isWelcome = [&](const M_XingNang& item) { return item.f_type == kind && likes(npc, item); };
        tabs.push_back({enumName(kind), heroItemsWhere(isWelcome)});
    }
    // A piece of a liked kind but of too low a grade is no welcome gift; it is listed here if its
    // kind belongs to the bag's tab Other.
    const auto isTrifle = [&](const M_XingNang& item) {
        return bagTabOf(item.f_type) == BagTab::Other && !likes(npc, item);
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
    // Wishes already taken on count too, as `isNew` stays false. A gift that makes a wish due is
    // thus the last one accepted until that wish is fulfilled.
    if (dueWish(*npc)) {
        GameResult::Append(fullName(npc) + "心事重重，不愿接受你的礼物", ResultType::NORMAL);
        return false;
    }
    giveGift(npc, gift);
    DB::Save();
    return true;
}

} // namespace

ItemChoice GameDialogue::giftChoice(const Row<M_Npc>& npc)
{
    ItemChoice choice;
    choice.title = "送礼";
    choice.verb = "赠送";
    choice.portrait = portraitOf(*npc);
    choice.tabs = giftTabs(*npc);
    // The tab of trifles is always there, so more than one tab means that the character collects
    // something.
    choice.hint = fullName(npc) + tasteOf(*npc, choice.tabs.size() > 1);
    choice.emptyText = "行囊里没有这样的礼物";
    choice.staysOpen = true;
    choice.act = [npc](const Row<M_XingNang>& item) { return offerGift(npc, item); };
    choice.leave = SongLiBack;
    return choice;
}

} // namespace liunian
