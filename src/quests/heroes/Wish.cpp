/*
 * Holds what the wishes of friends have in common, from the quest row to the reward. createWish()
 * fills the row, and Check() and ReceiveMsg() pass a call on to StepQuest while the wish is not
 * set aside, messages also having to come from the right speaker. When the lover leaves or rejoins
 * the party, f_valid changes and the hooks setAside() and takeUp() let a wish adjust its own
 * things. fulfil() pays the reward and closes the quest.
 */
#include "quests/heroes/Wish.h"

#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {

QString Wish::placeOf(const M_Npc& npc)
{
    const Row<M_Area> area = M_Area::GetEntity(npc.f_area);
    return area ? enumName(area->f_didian) : QString();
}

QString Wish::districtOf(const M_Npc& npc)
{
    const Row<M_Area> area = M_Area::GetEntity(npc.f_area);
    return area ? QString(area->f_chnname) : QString();
}

Row<M_RenWu> Wish::createWish(const QuestInfo& request, ConversationStep step, QuestDialogueInfo& info)
{
    // The request must name an existing design, which is read without a test; a missing reward
    // item merely leaves the reward's text empty.
    const Row<M_QingYuan> wish = M_QingYuan::GetEntity(request.stringParam);
    const Row<M_GItem> reward = M_GItem::GetEntity(wish->f_reward);
    const Row<M_RenWu> row =
        createRow(request.questType, MissionType::情缘任务, fullName(request.npc) + "的心愿", request.npc);
    row->f_qixian = -99;
    row->f_reward = reward ? reward->f_chnname : QString();
    row->f_rewardtype = RewardType::物品;
    row->f_rewarditem = wish->f_reward;
    row->f_rewardvalue = 1;
    // The row starts at the caller's step, while the conversation now open goes on at `voiced`.
    // Saving is left to the caller, who still has the target and the journal to fill in.
    row->f_step = step;
    row->f_strparam2 = wish->f_name;
    row->f_isnew = true;
    info.variables["quest_entrance"] = plot().conversation;
    setMissionStep(info.variables, LIUNIAN_STEP(voiced));
    return row;
}

void Wish::Check(const Row<M_Npc>& npc, QuestDialogueInfo& info)
{
    if (!isSetAside())
        StepQuest::Check(npc, info);
}

void Wish::ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info)
{
    // Party notices come before the set-aside test, or a wish at rest would not hear that its
    // lover is back.
    if (isLover(msg.npc) && partyNotices().answer(*this, msg.message, msg, info))
        return;
    if (!isSetAside() && hearsOwn(msg.message) && isMeant(msg))
        StepQuest::ReceiveMsg(msg, info);
}

const Quest::Keys& Wish::partyNotices()
{
    // The party tells every quest when someone leaves it or joins it.
    static const Keys table{{"离队", &Wish::leaveParty, SentBy::Game}, {"入队", &Wish::rejoinParty, SentBy::Game}};
    return table;
}

// A lover who leaves the party sets the wish aside until they are back.
void Wish::leaveParty(const QuestMsg&, QuestDialogueInfo& info)
{
    // A second notice of leaving changes nothing, so setAside() runs once for each absence.
    if (isSetAside())
        return;
    renwu()->f_valid = false;
    setAside();
    info.variables["hasqingyuan"] = false;
    DB::Save();
    HeroChanged();
}

void Wish::rejoinParty(const QuestMsg& msg, QuestDialogueInfo& info)
{
    if (!isSetAside())
        return;
    const Row<M_RenWu> row = renwu();
    // Must precede Check() below, which does nothing for a wish that is set aside.
    row->f_valid = true;
    row->f_isnew = true;
    takeUp();
    info.variables["hasqingyuan"] = true;
    Check(msg.npc, info);
    DB::Save();
    HeroChanged();
}

KindScript Wish::script() const
{
    KindScript script = StepQuest::script();
    // `voiced` is no stage of a plot, so it is added to the script's steps here.
    script.steps << ScriptStep{"voiced", voiced};
    return script;
}

QString Wish::senderOf(const QString&) const
{
    return renwu()->f_faqijuese;
}

bool Wish::isMeant(const QuestMsg& msg) const
{
    // A message without a speaker is refused.
    return msg.npc && msg.npc->f_name == senderOf(msg.message);
}

void Wish::fulfil(QuestDialogueInfo& info, bool isResultOpen)
{
    // A caller that has begun a result and written lines to it passes true.
    if (!isResultOpen)
        GameResult::Begin();
    if (const Row<M_GItem> item = rewardItem()) {
        AddToXingNang(item, heroKey, 1);
        GameResult::Append("获得了 「" + item->f_chnname + "」", ResultType::GOOD);
    }
    if (const Row<M_QingYuan> wish = design())
        wish->f_isfinish = true;
    // Comes after the reward and the design have been looked up, as both belong to the quest that
    // ends here. A wish without a reward item is finished all the same.
    end();
    withdrawOffer(info);
    info.variables["hasqingyuan"] = false;
}

} // namespace liunian
