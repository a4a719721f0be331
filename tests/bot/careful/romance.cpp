// Keeping a close friend, and doing what the friend asks: a spar each year with the one who is closest, and each wish
// seen through once the hero is strong enough for its fights.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "dialogue/GameQuest.h"
#include "life/bag_items.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian::bot {

namespace {

Row<M_Npc> npc(const QString& key)
{
    return M_Npc::GetEntity(key);
}

bool hasWishesAhead(const M_Npc& friendOfHero)
{
    return bool(M_QingYuan::FindEntity([&](const M_QingYuan& wish) {
        return wish.f_juesename == friendOfHero.f_name && !wish.f_isfinish && GameQuest::hasKind(wish.f_questtype);
    }));
}

// A side of the hero and the friend against these foes is a fight worth taking.
bool canBeat(const Rows<M_Npc>& foes, int side)
{
    int strength = 0;
    for (const Row<M_Npc>& foe : foes)
        strength += foe->f_gongli;
    return strength <= side * 4 / 5;
}

// The next step of one wish: true if the hero went to someone about it.
bool pursue(const M_RenWu& wish, Diary& diary)
{
    const Row<M_Npc> lover = npc(wish.f_faqijuese);
    if (!lover || !canVisit(lover) || !diary.isNew("wish " + wish.f_name + QString::number(wish.f_step)))
        return false;
    const QString entry = fullName(lover) + "的心愿";
    const int side = heroPowerInHand() + lover->f_gongli;
    switch (wish.f_questtype) {
    case QuestType::情缘_求物:
        if (findStack(heroKey, wish.f_missiontarget))
            return visit(lover, {entry, "送给你"}), true;
        return buyOne(wish.f_missiontarget);
    case QuestType::情缘_教训: {
        const Row<M_Npc> foe = npc(wish.f_missiontarget);
        if (!hasActionPoints() || !canVisit(foe) || !canBeat({foe}, side))
            return false;
        return visit(foe, {entry, "讨个公道"}), true;
    }
    case QuestType::情缘_传家宝: {
        const Row<M_Npc> marker = npc(wish.f_missiontarget);
        const Row<M_Npc> holder = npc(wish.f_strparam1);
        Rows<M_Npc> foes{holder};
        for (const QString& key : {holder->f_friend1, holder->f_friend2}) {
            if (npc(key))
                foes.push_back(npc(key));
        }
        if (!hasActionPoints() || marker->f_isescape || !canVisit(marker) || !canBeat(foes, side))
            return false;
        return visit(marker, {"凭本事拿回来"}), true;
    }
    case QuestType::情缘_挑战书:
        if (wish.f_step == 3)
            return visit(lover, {entry}), true;
        return canVisit(npc(wish.f_missiontarget)) && visit(npc(wish.f_missiontarget), {"挑战书", "递上战书"});
    case QuestType::情缘_决战:
        if (wish.f_step == 4)
            return visit(lover, {entry, "收下"}), true;
        if (!hasActionPoints() || !canBeat({npc(wish.f_missiontarget)}, lover->f_gongli * 5 / 4))
            return false;
        return visit(lover, {entry, "我陪你去"}), true;
    default: return false;
    }
}

} // namespace

bool grantWishes(Diary& diary)
{
    if (!isAdult())
        return false;
    const Rows<M_RenWu> wishes = M_RenWu::FindEntities(
        [](const M_RenWu& row) { return row.f_missiontype == MissionType::情缘任务 && row.f_valid; });
    return std::ranges::any_of(wishes, [&](const Row<M_RenWu>& wish) { return pursue(*wish, diary); });
}

// A friend whose wish is open waits for it to be seen through; the closest of the others gets the year's spar.
bool court(Diary& diary)
{
    if (!isAdult() || !hasActionPoints())
        return false;
    const Rows<M_Npc> friends = peopleWho([](const M_Npc& other) {
        const bool isWaiting = bool(M_RenWu::FindEntity([&](const M_RenWu& row) {
            return row.f_missiontype == MissionType::情缘任务 && row.f_faqijuese == other.f_name;
        }));
        return other.f_type == JueSeType::普通 && other.f_isteammate && other.f_qinmidu >= 0 && !other.f_hasqiecuo &&
               !isWaiting && hasWishesAhead(other);
    });
    const auto closest = std::ranges::max_element(friends, {}, [](const Row<M_Npc>& it) { return it->f_qinmidu; });
    if (closest == friends.end() || !diary.isNew("courting"))
        return false;
    visit(*closest, {"切磋", "请赐教"});
    return true;
}

} // namespace liunian::bot
