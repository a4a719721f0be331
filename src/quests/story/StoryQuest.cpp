/*
 * Creates the row of a main-line quest and takes one year off its term at each NextYear. The term
 * has no floor here, so it goes below zero while the quest waits to end itself.
 */
#include "quests/story/StoryQuest.h"
#include "tables/schema/quests.h"

namespace liunian {

bool StoryQuest::NextYear()
{
    renwu()->f_qixian -= 1;
    return false;
}

Row<M_RenWu> StoryQuest::createCountdown(const QuestInfo& request, const QString& title, int years)
{
    const Row<M_RenWu> row = createRow(request.questType);
    row->f_missiontype = MissionType::主线任务;
    row->f_renwuname = title;
    row->f_qixian = years;
    if (request.npc)
        row->f_faqijuese = request.npc->f_name;
    row->f_rewardtype = RewardType::物品;
    row->f_rewardvalue = 1;
    row->f_step = ConversationStep::kept(firstStep);
    row->f_valid = row->f_isnew = true;
    return row;
}

} // namespace liunian
