/*
 * Plays a chapter from its plot. The constructor turns the plot into message keys, and each
 * message then runs one handler, which opens a conversation, begins a fight or pays the reward.
 * Between messages the progress lives in the quest row: the step in f_step, the won optional
 * fights in f_intparam1. beginFight gives the battle the same key that afterFight is entered
 * under, so an outcome finds its way back to its own fight.
 */
#include "quests/story/Chapter.h"

#include "battle/GameBattle.h"
#include "battle/ScenesParam.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/emphasis.h"
#include "economy/prizes.h"
#include "frame/DS.h"
#include "frame/GameResult.h"
#include "frame/life_windows.h"
#include "frame/notice.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/sects.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

#include <algorithm>

namespace liunian {
namespace {

// The hero's age when each chapter plays. The first is announced on joining a sect, the others by the one before.
constexpr int chapterAges[]{14, 20, 30, 40, 55, 65};

QVariantMap namesOfHeroAndSteward()
{
    const Row<M_ZhuJue> zhuJue = hero();
    QVariantMap names{
        {"zhujueming", GetNiCheng2(zhuJue)},          {"zhujuename", fullName(zhuJue)},
        {"zhujuexingming", fullName(zhuJue)},         {"zhujuemenpai", ToShowString(zhuJue->f_menpai)},
        {"zhujuechenghu", GetChengHu(zhuJue->f_sex)}, {"zhujueta", GetTA(zhuJue->f_sex)},
    };
    // Without a steward the two 掌门 variables are simply left out, while the hero's own names are
    // still there.
    if (const Row<M_Npc> speaker = heroSteward()) {
        const bool isMonk = speaker->f_menpai == MenPai::少林寺;
        names["zhangmen"] = QString(speaker->f_name);
        names["zhangmenchenghu"] = isMonk ? fullName(speaker) + "大师" : speaker->f_xing + GetChengHu(speaker->f_sex);
    }
    return names;
}

void begin(const StoryFight& fight, const QString& returnMsg)
{
    Rows<M_Npc> foes;
    for (const QString& key : fight.foes)
        foes.push_back(M_Npc::GetEntity(key));

    // Written for every fight, deadly or not, so that the setting of an earlier fight cannot carry
    // over into this one.
    ScenesParam::IsDeadBattle() = fight.isDeadly();
    // An ally decides the form before the number of foes does: an ally against one foe is still a
    // 2vN battle, and is not forced to be fought by hand.
    if (!fight.ally.isEmpty())
        GameBattle::Quest_2vN(M_Npc::GetEntity(fight.ally), foes, returnMsg);
    else if (foes.size() == 1) {
        GameBattle::Quest_1v1(foes.front(), returnMsg);
        // A duel of the story is the player's to fight, even when the last fight played itself.
        ScenesParam::battleParams()->isByHand = true;
    } else
        GameBattle::Quest_1vN(foes, returnMsg);
}

} // namespace

void Chapter::Create(const QuestInfo& request, QuestDialogueInfo&)
{
    // The plot's number indexes the ages directly and, below, minus one, so it must lie between 1
    // and 5.
    const int age = chapterAges[m_plot.number];
    QString announcement = m_plot.announcement;
    if (request.npc)
        announcement.replace("{issuer}", fullName(request.npc));

    // The term is the gap between two chapters' ages. Chapter 1 waits 20 - 14 = 6 years, chapter 2
    // waits 30 - 20 = 10.
    const Row<M_RenWu> row = createCountdown(request, m_plot.title, age - chapterAges[m_plot.number - 1]);
    // The row keeps the opening message itself, so this text must match the key that the
    // constructor enters for start.
    row->f_missiontarget = messagePrefix(m_plot.branch, m_plot.number) + "开始";
    row->f_detail = inJournal(QString::number(age) + "岁") + "时，" + announcement + "（推荐功力" +
                    inJournal(QString::number(recommendedPower(m_plot.number))) + "。）";
}

Chapter::Chapter(Plot plot) : m_plot(std::move(plot))
{
    const QString prefix = messagePrefix(m_plot.branch, m_plot.number);
    enterKey({prefix + "开始", &Chapter::start, SentBy::Game});
    // The step is padded to two digits, so step 3 answers to P03 and step 11 to P11. The script's
    // messages must be written the same way.
    for (const int step : m_plot.partners.keys())
        enterKey(Keys::Entry::bound(prefix + QString("P%1").arg(step, 2, 10, QChar('0')), &Chapter::turnTo, step));
    for (int number = 1; number <= int(m_plot.fights.size()); ++number) {
        const QString fight = prefix + "战斗" + QString::number(number);
        enterKey(Keys::Entry::bound(fight + "开始", &Chapter::beginFight, number));
        enterKey(Keys::Entry::bound(fight, &Chapter::afterFight, number, SentBy::Game));
    }
    // The key without a number passes 0 as the ending; the numbered ones pass 1 to 3.
    enterKey(Keys::Entry::bound(prefix + "结束", &Chapter::end, 0, SentBy::Game));
    for (int ending = 1; ending <= endings; ++ending)
        enterKey(Keys::Entry::bound(prefix + "结束" + QString::number(ending), &Chapter::end, ending));
}

KindScript Chapter::script() const
{
    // The year's chain opens the chapter, and the battle reports each fight.
    // It opens at step 1, a partner's key goes on at that partner's step, and a fight where the plot says.
    KindScript script{.conversations = {conversationTitle()}, .setByShape = m_plot.partners.keys()};
    script.setByShape << firstStep;
    for (const StoryFight& fight : m_plot.fights) {
        script.setByShape << fight.afterWin;
        if (fight.afterLoss)
            script.setByShape << *fight.afterLoss;
    }
    for (const int step : m_plot.partners.keys())
        script.steps << ScriptStep{QString::number(step), step};
    return script;
}

void Chapter::start(QuestDialogueInfo& info)
{
    // A chapter that was broken off is played again from its opening; the wins it counted stay counted.
    open(ConversationStep::kept(firstStep), info);
}

// Only fights that may be lost are counted as optional. With two of them, a stored count of 2 is
// returned as it is, while 3, left by a replay, gives 0. The result thus never exceeds the number
// of optional fights, and rewards use it as an array index.
int Chapter::wins() const
{
    const int optional =
        int(std::ranges::count_if(m_plot.fights, [](const StoryFight& fight) { return !fight.isDeadly(); }));
    const int won = renwu()->f_intparam1;
    return won >= 0 && won <= optional ? won : 0;
}

void Chapter::beginFight(int number) const
{
    begin(m_plot.fights.at(number - 1), messagePrefix(m_plot.branch, m_plot.number) + "战斗" + QString::number(number));
}

QString Chapter::conversationTitle() const
{
    return (m_plot.branch == Branch::Evil ? "ZhuXian_F0" : "ZhuXian_Z0") + QString::number(m_plot.number);
}

void Chapter::reportMilestone() const
{
    DS::setEvent(DS_Event::zhuxianrenwu, chapterAges[m_plot.number]);
}

void Chapter::giveGear(const Row<M_PeiFang>& recipe, ShengChanResultType grade)
{
    awardGear(recipe, grade);
    announcePrize(recipe->f_chanwuname);
}

// Fills the variables in a fixed order: the common ones first, then describe, so that a chapter
// can replace any of them, and the conversation last, when all are in place. It does not store the
// step; goTo does that.
void Chapter::open(ConversationStep step, QuestDialogueInfo& info) const
{
    info.conversation = conversationTitle();
    info.variables.insert(namesOfHeroAndSteward());
    setMissionStep(info.variables, step);
    info.variables["zhuxian_point"] = hero()->f_zhuxian_point;
    info.variables["chapter_title"] = m_plot.title;
    // The first step of a chapter opens with its title.
    info.variables["chapter_opens"] = step == m_plot.partners.firstKey();
    info.variables["sect_home"] = enumName(homeOf(hero()->f_menpai));
    info.variables["wins"] = wins();
    info.variables["iszhangmen"] = hero()->f_diwei == DiWei::掌门;
    // Which of the chapter's fights has just been fought, and whether the hero fell in it: the story says why.
    if (!info.variables.contains("fought")) {
        info.variables["fought"] = 0;
        info.variables["fell"] = false;
    }
    // A step without an offer yields 0, which the range check turns away along with numbers beyond
    // the plot's fights.
    if (const int offered = m_plot.offers.value(step); offered > 0 && offered <= int(m_plot.fights.size()))
        info.fight = offerOf(m_plot.fights.at(offered - 1));
    describe(step, info.variables);

    const QString partner = m_plot.partners[step];
    GameDialogue::StartConversation(partner == Plot::steward ? heroSteward() : M_Npc::GetEntity(partner), info);
}

void Chapter::goTo(ConversationStep step, QuestDialogueInfo& info) const
{
    renwu()->f_step = step;
    open(step, info);
}

void Chapter::afterFight(int number, const QuestMsg& outcome, QuestDialogueInfo& info) const
{
    const StoryFight& fight = m_plot.fights.at(number - 1);
    const bool isWin = outcome.boolParam;
    // Losing the deadly fight ends the life here, before any step is stored or conversation
    // opened. It also means that afterLoss has a value wherever it is read below.
    if (fight.isDeadly() && !isWin) {
        showLifeWindow(LifeWindow::EndOfLife, /*isRetirement=*/true);
        return;
    }
    // A won deadly fight adds nothing to either count, in keeping with wins, which leaves such
    // fights out of its limit.
    if (!fight.isDeadly() && isWin) {
        renwu()->f_intparam1 += 1;
        if (fight.earnsPoint)
            hero()->f_zhuxian_point += 1;
    }
    info.variables["iswin"] = isWin;
    info.variables["fought"] = number;
    info.variables["fell"] = !isWin;
    goTo(ConversationStep::kept(isWin ? fight.afterWin : *fight.afterLoss), info);
}

OfferedFight Chapter::offerOf(const StoryFight& fight) const
{
    OfferedFight offer;
    for (const QString& key : fight.foes)
        offer.foes.push_back(M_Npc::GetEntity(key));
    if (!fight.ally.isEmpty())
        offer.allies = {M_Npc::GetEntity(fight.ally)};
    return offer;
}

void Chapter::end(int ending)
{
    // The result must be begun before reward appends to it, and the row deleted only after reward,
    // because wins reads its count from that row.
    GameResult::Begin();
    reward(ending);
    HeroChanged();
    renwu().Delete();
    // A numbered ending reports no milestone here; a chapter that wants one can call
    // reportMilestone from its reward.
    if (ending == 0)
        reportMilestone();
}

} // namespace liunian
