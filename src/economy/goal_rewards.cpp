/*
 * Pays out a reached goal and moves its chain on by one rung. Money and materials are handed over
 * at once in claimGoal. A title takes two steps: the goal and the drawn offers wait in the shared
 * TitleChoice while a conversation is open, and the answer reaches SelectChengHao through the
 * handler table. Both routes end in nextMuBiao, which saves, so the reward must be in place before
 * it is called.
 */
#include "economy/goal_rewards.h"

#include "economy/prizes.h"
#include "economy/titles.h"
#include "engine/Screen.h"
#include "engine/handlers.h"
#include "engine/service.h"
#include "frame/GameResult.h"
#include "frame/posts.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/items.h"
#include "tables/schema/progression.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {

namespace {

struct TitleChoice {
    Row<M_MuBiao> goal;
    Rows<M_ChengHao> offers;
};

void nextMuBiao(M_MuBiao& goal)
{
    goal.f_isfinish = true;
    goal.f_canget = false;
    const auto next = M_MuBiao::FindEntity(
        [&](const M_MuBiao& rung) { return rung.f_type == goal.f_type && rung.f_lv == goal.f_lv + 1; });
    // The last rung of a type has no successor and stays the current one, now finished. A
    // successor whose value already meets its quantity can be claimed at once.
    if (next) {
        goal.f_iscurrent = false;
        next->f_iscurrent = true;
        next->f_canget = next->f_canget || next->f_value >= next->f_qty;
    }
    DB::Save();
}

void offerTitles(const Row<M_MuBiao>& goal)
{
    const auto grade = ChengHaoRare(goal->f_rewardvalue);
    const Rows<M_ChengHao> offers = drawTitleOffers(grade);
    if (offers.empty()) {
        GameResult::Post("江湖上的" + enumName(grade) + "称号已尽归于你", ResultType::NORMAL);
        // With no title left to give, the goal still counts as claimed; otherwise it would block
        // the rungs after it.
        nextMuBiao(*goal);
        return;
    }

    // The variables of an earlier, longer offer must not linger.
    QuestDialogueInfo info{"ChoseChengHao", {{"chenghao2", ""}, {"chenghao3", ""}}};
    int slot = 0;
    for (const Row<M_ChengHao>& title : offers) {
        info.variables[QString("chenghao%1").arg(++slot)] =
            title->f_name +
            QString("<size=60>  [em7]%1+%2[/em7]</size>").arg(enumName(title->f_shuxingtype)).arg(title->f_value);
    }
    service<TitleChoice>() = {goal, offers};
    openConversation(nullptr, info);
}

const Handlers handlers{{"SelectChengHao", SelectChengHao}};

} // namespace

QString rewardText(const M_MuBiao& goal)
{
    // The reward type decides what f_rewardvalue means: the source of a title's grade, a number of
    // items, or a sum of money.
    switch (goal.f_MuBiaoRewardType) {
    case MuBiaoRewardType::称号: return enumName(ChengHaoRare(goal.f_rewardvalue)) + "称号";
    case MuBiaoRewardType::材料:
        return M_GItem::GetEntity(goal.f_rewardparam)->f_chnname + QString("×%1").arg(goal.f_rewardvalue);
    default: return moneyText(goal.f_rewardvalue);
    }
}

bool isClaimable(const M_MuBiao& goal)
{
    return goal.f_canget && !goal.f_isfinish;
}

void claimGoal(const Row<M_MuBiao>& goal)
{
    if (!goal || !isClaimable(*goal))
        return;
    switch (goal->f_MuBiaoRewardType) {
    // Returns without moving on, because the goal stays open until a title has been picked.
    case MuBiaoRewardType::称号: offerTitles(goal); return;
    case MuBiaoRewardType::银两:
        hero()->f_gold += goal->f_rewardvalue;
        GameResult::Post("获得了" + rewardText(*goal), ResultType::GOOD);
        break;
    case MuBiaoRewardType::材料: {
        const auto item = M_GItem::GetEntity(goal->f_rewardparam);
        AddToXingNang(item, heroKey, goal->f_rewardvalue);
        GameResult::Begin();
        announcePrize(item->f_name, goal->f_rewardvalue);
        break;
    }
    }
    nextMuBiao(*goal);
}

void SelectChengHao(int index)
{
    // Taking the choice out of the service leaves an empty one behind, so a second answer finds no
    // goal and grants nothing.
    const TitleChoice choice = std::exchange(service<TitleChoice>(), {});
    if (!choice.goal || !isIndexOf(index, choice.offers))
        return;
    GameResult::Post(grantTitle(choice.offers[index]), ResultType::GOOD);
    nextMuBiao(*choice.goal);
}

} // namespace liunian
