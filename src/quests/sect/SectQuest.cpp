/*
 * Carries a sect duty from its handing out to its end. Create() fills the row with what the
 * subclass's assign() returns, and messages then go to the shared keys first and to the duty's own
 * hear() after that. Progress runs through advance(), which saves, until complete() sets the step
 * at which the giver offers the report. The reward, giving up and the turn of the year all end in
 * remove(), and they differ in what is paid or forfeited before it and in whether a save follows.
 */
#include "quests/sect/SectQuest.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "economy/prizes.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

void SectQuest::Create(const QuestInfo& request, QuestDialogueInfo& info)
{
    const Row<M_RenWu> row = createRow(request.questType, MissionType::门派任务, "门派任务", request.npc, 1);
    row->f_step = LIUNIAN_STEP(handedOut);

    // The row has to exist by now, since assign() may store its own parameters in it.
    const Assignment assignment = assign(info);
    row->f_missiontarget = assignment.target;
    row->f_detail = assignment.journal;
    row->f_rewardtype = RewardType::贡献值;
    // The number is what reward() pays and lapse() takes a third of; f_reward is only its text,
    // such as "120门派贡献".
    row->f_rewardvalue = assignment.contribution;
    row->f_reward = QString("%1门派贡献").arg(assignment.contribution);
    row->f_isnew = true;

    info.variables["menpaimissiondesc"] = assignment.speech;
    setMissionStep(info.variables, LIUNIAN_STEP(handedOut));
}

void SectQuest::Check(const Row<M_Npc>& npc, QuestDialogueInfo& info)
{
    if (npc->f_name == renwu()->f_faqijuese)
        meetGiver(info);
    else
        meet(npc, info);
}

// The shared keys win: a duty that listed one of them in its own table would never hear it.
void SectQuest::ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info)
{
    if (!shapeKeys().answer(*this, msg.message, msg, info))
        hear(msg, info);
}

bool SectQuest::NextYear()
{
    // Comes before remove(), because the forfeit is worked out from the quest's row.
    lapse();
    remove();
    return true;
}

namespace {

const QString giversConversation = QStringLiteral("MenPaiRenWu");

// The step of the giver's conversation at which a fellow disciple has a word on the duty; the steward's is the
// report's.
constexpr int disciplesStep = 11;

} // namespace

// The table is built at the first call, so using it does not depend on the order in which static
// objects are set up.
const SectQuest::ShapeKeys& SectQuest::shapeKeys()
{
    static const ShapeKeys table{{"门派奖励", &SectQuest::reward}, {"结束门派任务", &SectQuest::close}};
    return table;
}

// Static, as it may run with no duty open: it takes everything from the hero and writes straight
// into the current conversation's variables.
void SectQuest::turnToSteward()
{
    const auto [variable, step] = missionStepEntry(reportDueStep());
    GameDialogue::setVariable(variable, step);
    GameDialogue::setVariable("zhujuename", GetNiCheng(hero()));
    GameDialogue::SetNPC(heroSteward());
}

void SectQuest::turnToDisciple()
{
    const auto [variable, step] = missionStepEntry(LIUNIAN_STEP(disciplesStep));
    GameDialogue::setVariable(variable, step);
    GameDialogue::SetNPC(M_Npc::GetEntity(enumName(hero()->f_menpai) + "弟子1"));
}

namespace {

// Offered to every conversation, whether or not a duty is open.
const GameQuest::StandingAnswer toSteward("MP_FIN1", SectQuest::turnToSteward, GameQuest::StandingAnswer::Use::Offered);
const GameQuest::StandingAnswer toDisciple("MP_FIN2", SectQuest::turnToDisciple,
                                           GameQuest::StandingAnswer::Use::Offered);

} // namespace

KindScript SectQuest::script() const
{
    return {.conversations = {giversConversation},
            .answers = shapeKeys().keys(),
            .steps = {{"briefing", handedOut}, {"report", reportDue}, {"disciple", disciplesStep}}};
}

// StoryDuty::script() drops steps 1 and 10 from its own list before calling this, so neither is
// listed twice.
KindScript SectQuest::stepped(const QString& conversation, const QList<ScriptStep>& ownSteps, const QStringList& keys)
{
    return {.conversations = {conversation, giversConversation},
            .answers = keys + shapeKeys().keys(),
            .steps = QList<ScriptStep>{{"handed_out", handedOut}, {"report_due", reportDue}} + ownSteps};
}

// At any step but the report's the giver's menu gains nothing from the duty.
void SectQuest::meetGiver(QuestDialogueInfo& info)
{
    if (step() == reportDue)
        offerReport(info);
}

ConversationStep SectQuest::handedOutStep()
{
    return LIUNIAN_STEP(handedOut);
}

ConversationStep SectQuest::reportDueStep()
{
    return LIUNIAN_STEP(reportDue);
}

void SectQuest::advance(ConversationStep step, const QString& journal)
{
    StepQuest::advance(step, journal);
    DB::Save();
}

// The deed is only the first half of the journal line: "已顺利夺回贡品" becomes "已顺利夺回贡品，向…报告任务。" with
// the giver's name in the gap.
void SectQuest::complete(const QString& deed)
{
    advance(LIUNIAN_STEP(reportDue), deed + "，向" + fullName(giver()) + "报告任务。");
}

void SectQuest::offerReport(QuestDialogueInfo& info)
{
    offer(info, {"门派任务", giversConversation, LIUNIAN_STEP(reportDue)});
    info.variables["zhujuename"] = GetNiCheng(hero());
    // The giver words the report by the year.
    info.variables["old"] = hero()->f_old;
}

// Starts the conversation directly instead of adding a menu entry, so it has to supply the same
// two variables as offerReport().
void SectQuest::openReport() const
{
    tell(giversConversation, LIUNIAN_STEP(reportDue), giver(),
         {{"zhujuename", GetNiCheng(hero())}, {"old", hero()->f_old}});
}

// A null foe still costs the action point; only the removal from the map is skipped.
void SectQuest::settleFight(const Row<M_Npc>& foe)
{
    --hero()->f_xingdongli;
    if (foe)
        foe->f_isescape = true;
    HeroChanged();
}

void SectQuest::tell(const QString& conversation, ConversationStep step, const Row<M_Npc>& speaker,
                     QVariantMap variables)
{
    setMissionStep(variables, step);
    variables["menpai"] = ToShowString(hero()->f_menpai);
    GameDialogue::StartConversation(speaker, {conversation, std::move(variables)});
}

// Contribution never falls below zero through this. A duty worth 120 that lapses asks for 40; a
// hero who has 25 loses 25, and one who has none loses nothing and sees no message.
void SectQuest::forfeit(int contribution)
{
    const int penalty = std::min(hero()->f_gongxian, contribution);
    if (penalty <= 0)
        return;
    hero()->f_gongxian -= penalty;
    GameResult::Post(QString("门派贡献 -%1").arg(penalty), ResultType::BAD);
}

// The save comes last, so that what is stored no longer holds the quest.
void SectQuest::close(QuestDialogueInfo& info)
{
    remove();
    withdrawOffer(info);
    DB::Save();
}

void SectQuest::reward(QuestDialogueInfo& info)
{
    GameResult::Begin();
    // A refusal leaves the duty open with nothing paid, so the report can be made again.
    if (!handOver())
        return;
    const int contribution = renwu()->f_rewardvalue;
    hero()->f_gongxian += contribution;
    GameResult::Append(QString("获得了 %1 点门派贡献").arg(contribution), ResultType::GOOD);
    giveArtsGoods(giftGrade());
    payExtra();
    // Has to stay last: the contribution and the gift's grade are read through the quest, which
    // close() removes.
    close(info);
}

void SectQuest::remove()
{
    // Runs ahead of dismantle(), while whatever clearStage() needs to look up through the quest is
    // still there.
    clearStage();
    dismantle();
    HeroChanged();
}

} // namespace liunian
