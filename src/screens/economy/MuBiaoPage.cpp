/*
 * Shows one goal for each ladder, lets the player claim rewards and leads to the choice of title.
 * The rows are drawn from m_goals, which is filled at construction and then updated in place by
 * refresh(). A claim therefore goes through claimGoal(), refresh() and HeroChanged() in that
 * order.
 */
#include "screens/economy/MuBiaoPage.h"

#include "economy/goal_rewards.h"
#include "economy/item_cell.h"
#include "economy/titles.h"
#include "frame/GameWindow.h"
#include "frame/notice.h"
#include "life/hero.h"
#include "life/rarity_colours.h"
#include "screens/economy/ChengHaoWindow.h"
#include "shell/GamePage.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tables/schema/progression.h"
#include "tables/schema/world.h"

namespace liunian {

namespace {

// The three grades of title wear the frames of the three best grades of item.
constexpr int frameOfLowestTitle = int(ItemRare::三阶);

// A title has no item of its own, so its frame is counted up from the lowest: a reward value of 0
// gives the frame of 三阶 and 2 gives the one two grades above. Rewards that are neither material
// nor title share the coin picture at grade 0.
QVariantMap rewardCell(const M_MuBiao& goal)
{
    switch (goal.f_MuBiaoRewardType) {
    case MuBiaoRewardType::材料: return itemCell(*M_GItem::GetEntity(goal.f_rewardparam));
    case MuBiaoRewardType::称号:
        return {{"grade", frameOfLowestTitle + goal.f_rewardvalue}, {"icon", "Texture/item/lingpai_jin"}};
    default: return {{"grade", 0}, {"icon", "Texture/item/qian_jin"}};
    }
}

const bool isBuiltAhead = GamePage::buildAhead<MuBiaoPage>();

} // namespace

void GamePage::ShowMuBiao()
{
    open<MuBiaoPage>();
}

MuBiaoPage::MuBiaoPage() : m_goals(currentGoals()) {}

// Each ladder keeps its place while the page is open, so that a claim moves no other button under the finger.
void MuBiaoPage::refresh()
{
    for (const Row<M_MuBiao>& current : currentGoals()) {
        // Goals of one f_type form a ladder. A ladder that currentGoals() no longer returns keeps
        // the row it had.
        const auto isSameLadder = [&](const Row<M_MuBiao>& shown) { return shown->f_type == current->f_type; };
        std::ranges::replace_if(m_goals, isSameLadder, current);
    }
    Screen::refresh();
}

QVariantList MuBiaoPage::rows() const
{
    return listOf(m_goals, [](const Row<M_MuBiao>& goal) {
        // Progress stops at the target: a value of 7 against a quantity of 5 reads "5/5" with a
        // share of 1.
        const int reached = std::min(goal->f_value, goal->f_qty);
        return QVariantMap{{"title", goal->f_desc},
                           {"reward", rewardText(*goal)},
                           {"cell", rewardCell(*goal)},
                           {"share", double(reached) / goal->f_qty},
                           {"progress", QString("%1/%2").arg(reached).arg(goal->f_qty)},
                           {"canGet", isClaimable(*goal)},
                           {"isFinished", goal->f_isfinish}};
    });
}

QVariantMap MuBiaoPage::chenghao() const
{
    const auto title = M_ChengHao::GetEntity(hero()->f_chenghao);
    if (!title)
        return {{"name", "无"}, {"colour", "#969696"}};
    return {{"name", QString(title->f_name)}, {"colour", GetColor(title->f_rare)}};
}

bool MuBiaoPage::hasTitles() const
{
    return !ownedTitles().empty();
}

void MuBiaoPage::getReward(int index)
{
    if (!isIndexOf(index, m_goals))
        return;
    // The copy holds on to the claimed goal even if its entry in m_goals is replaced during the
    // claim.
    claimGoal(Row(m_goals[index]));
    refresh();
    HeroChanged();
}

void MuBiaoPage::showChengHaoWindow()
{
    if (hasTitles())
        GameWindow::Show<ChengHaoWindow>();
}

} // namespace liunian
