#include "dialogue/gifts.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "dialogue/effort.h"
#include "dialogue/introduction.h"
#include "economy/bag.h"
#include "economy/goals.h"
#include "engine/handlers.h"
#include "engine/service.h"
#include "frame/GameResult.h"
#include "life/hero.h"
#include "persistence/DB.h"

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
    const Row<M_XingNang> gift = std::exchange(service<HeldOut>().liwu, nullptr);
    if (!gift)
        return;
    GameResult::Begin();
    giveGift(Npc(), gift);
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
    takeFromStack(gift, 1);
}

Row<M_QingYuan> GameDialogue::dueWish(const M_Npc& npc, bool isNew)
{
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
    return bool(M_RenWu::FindEntity([&](const M_RenWu& quest) {
        return quest.f_missiontype == MissionType::情缘任务 && quest.f_strparam2 == wish.f_name;
    }));
}

bool GameDialogue::hasOpenWish(const M_Npc& npc)
{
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
    DB::Save();
    return bool(wish);
}

void GameDialogue::SongLiBack(bool hasSong)
{
    stop();
    const bool hasNewWish = checkQingYuan();
    setNPCInfo(Npc());
    if (hasNewWish || hasSong)
        StartConversation(Npc(), {"SongLi", {{"gift_is_held_out", false}, {"gift_was_given", hasSong}}});
    else
        BackToStart();
}

} // namespace liunian
