/*
 * Plays a chapter of the older main line from the data in its plot. The constructor turns the plot
 * into fights for StepQuest and a table of message keys; after that a message either ends the
 * chapter or is played, which pays its prizes and opens its scenes. A fight's outcome moves the
 * step in the quest row, and that step decides which conversation is shown next. Chapters add what
 * the plot can't say through the hooks for variables, payment and outcomes.
 */
#include "quests/story/older_line.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "economy/prizes.h"
#include "engine/handlers.h"
#include "engine/log.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/goals.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// The fights keep their start keys, by which fightOf later finds the foes and speakers that
// QuestPlot has no place for.
QuestPlot questPlotOf(const OlderPlot& plot)
{
    const QString prefix = "主线" + QString::number(plot.number);
    QuestPlot quest{.conversation = "ZhuXian" + QString::number(plot.number), .stages = plot.stages};
    for (const OlderFight& fight : plot.fights)
        quest.fights.push_back(fight.fight);
    return quest;
}

// The older chapters by number. The one before is ended first, so that one chapter of the line is open at a time.
void createOlderChapter(int index)
{
    // Chapters count from 1 to 4. Any other index is logged and changes nothing, so the open
    // chapter isn't ended by mistake.
    if (index < 1 || index > 4)
        return logError("The older main line has no chapter " + QString::number(index));
    // Asking for chapter 3 first sends 主线2结束, which reaches that chapter's finish.
    if (index > 1)
        GameDialogue::sendToQuests("主线" + QString::number(index - 1) + "结束");
    // Index 3 becomes 主线_1 + 2. The variables that come back from the new quest are handed to the
    // dialogue.
    GameDialogue::SetVariables(
        GameQuest::CreateQuest({QuestType(int(QuestType::主线_1) + index - 1), GameDialogue::Npc()}));
}

const Handlers handlers{{"CreateZhuXianQuest", createOlderChapter}};

} // namespace

// The order of initialisation matters: the base reads the plot before it is moved into m_plot, and
// m_keys is built from m_plot, which must therefore stay declared ahead of it.
OlderChapter::OlderChapter(OlderPlot plot)
    : StepQuest(questPlotOf(plot)), m_plot(std::move(plot)), m_keys([this] {
          // Each key of a scene or a prize once, and the chapter's end.
          QStringList keys;
          for (const OlderScene& scene : m_plot.scenes)
              keys << scene.key;
          for (const OlderPrize& prize : m_plot.prizes)
              keys << prize.key;
          // A key may name both a prize and a scene, as 主线3放人 does; it gets one entry, and play
          // handles both.
          keys.removeDuplicates();
          // The end key is taken out because it has its own entry leading to finish, and must not
          // also lead to play.
          keys.removeAll(prefix() + "结束");
          std::vector<Keys::Entry> entries{{prefix() + "结束", &OlderChapter::finish}};
          // The year's chain opens the chapter; the rest come from its conversations.
          for (const QString& key : keys)
              entries.emplace_back(key, &OlderChapter::play, key == prefix() + "开始" ? SentBy::Game : SentBy::Script);
          return Keys(std::move(entries));
      }())
{
}

void OlderChapter::Create(const QuestInfo& request, QuestDialogueInfo&)
{
    const Row<M_RenWu> row = createRow(QuestType(int(QuestType::主线_1) + m_plot.number - 1), MissionType::主线任务,
                                       m_plot.title, request.npc, m_plot.years);
    // The message that opens the chapter, such as 主线2开始; the table of keys accepts it from the
    // game and not from the script.
    row->f_missiontarget = prefix() + "开始";
    row->f_detail = m_plot.detail;
    row->f_rewardtype = RewardType::物品;
    row->f_rewardvalue = 1;
    row->f_step = 1;
    row->f_isnew = true;
    HeroChanged();
}

KindScript OlderChapter::script() const
{
    // Its scenes go on at the steps that they name, or at the first; its fights where their plot says.
    KindScript script = StepQuest::script();
    // Step 1 is put in by hand, because Create sets it and a scene without a step shows it, while
    // no plot entry names it.
    script.setByShape << 1;
    for (const OlderScene& scene : m_plot.scenes) {
        if (scene.step)
            script.setByShape << *scene.step;
    }
    return script;
}

bool OlderChapter::NextYear()
{
    // The count isn't stopped at zero: a chapter that stays open past its term goes on into
    // negative numbers.
    renwu()->f_qixian -= 1;
    return false;
}

void OlderChapter::giveGear(const QString& recipe, int mainAttribute)
{
    const Row<M_PeiFang> peiFang = M_PeiFang::GetEntity(recipe);
    // A missing recipe is logged and the prize is dropped before anything is made; the
    // conversation goes on.
    if (!peiFang)
        return logError("The older main line pays with a recipe that is missing: " + recipe);
    const Row<M_XingNang> piece = CreateZhuangBei(peiFang);
    // Overwrites the main attribute that the new piece came with, so that the prize has the plot's
    // fixed value.
    piece->f_zhushuxing = mainAttribute;
    piece->f_juesename = heroKey;
    piece->f_isnew = true;
    countObtainedGear(*piece);
    GameResult::Begin();
    // This line has always written its prizes with a space before the bracket.
    GameResult::Append("获得了 「" + M_GItem::GetEntity(piece->f_daojuname)->f_chnname + "」", ResultType::GOOD);
}

QString OlderChapter::heroName(bool withSect)
{
    const Row<M_ZhuJue> zhuJue = hero();
    return (withSect ? ToShowString(zhuJue->f_menpai) : QString()) + fullName(zhuJue);
}

QString OlderChapter::withSect(const QString& key)
{
    const Row<M_Npc> npc = M_Npc::GetEntity(key);
    // A key without a character gives an empty name instead of a failure.
    return npc ? ToShowString(npc->f_menpai) + fullName(npc) : QString();
}

void OlderChapter::loseLife()
{
    endLife(/*isRetirement=*/false);
}

void OlderChapter::finish()
{
    // The row is closed first, so that whoever hears of the change finds the chapter already over.
    end();
    HeroChanged();
}

// A message may pay and then go on to a scene.
void OlderChapter::play(const QuestMsg& msg)
{
    // Prizes go before scenes, so the gear is handed over before the next conversation opens. An
    // empty recipe means that the chapter decides in pay.
    for (const OlderPrize& prize : m_plot.prizes) {
        if (prize.key == msg.message)
            prize.recipe.isEmpty() ? pay(prize.key) : giveGear(prize.recipe, prize.mainAttribute);
    }
    for (const OlderScene& scene : m_plot.scenes) {
        if (scene.key != msg.message)
            continue;
        // The row's step is set before the conversation opens. A scene without one, like 主线1开始,
        // shows step 1 and leaves the row as it was.
        if (scene.step)
            renwu()->f_step = *scene.step;
        open(ConversationStep::kept(scene.step.value_or(1)), scene.speaker);
    }
}

void OlderChapter::settle(const QuestFight& fight, bool isWin, const Row<M_Npc>&, QVariantMap& variables)
{
    // Must come before name, which may read what record writes, such as the grade in chapter two.
    record(fight.start, isWin);
    // Losing 主线1战斗2开始 gives 6 and winning it 5. A deadly fight has no afterLoss and gives its one
    // step either way.
    const int next = isWin ? fight.after : fight.afterLoss.value_or(fight.after);
    renwu()->f_step = next;
    name(next, variables);
}

Rows<M_Npc> OlderChapter::foesOf(const QuestFight& fight, const Row<M_Npc>&) const
{
    Rows<M_Npc> foes;
    // A key listed twice gives two entries, which is how the plot asks for a pair of the same
    // guards.
    for (const QString& key : fightOf(fight).foes)
        foes.push_back(M_Npc::GetEntity(key));
    return foes;
}

Row<M_Npc> OlderChapter::allyOf(const QuestFight& fight) const
{
    return M_Npc::GetEntity(fightOf(fight).ally);
}

Row<M_Npc> OlderChapter::speakerAfter(const QuestFight& fight, bool isWin, const Row<M_Npc>&) const
{
    const OlderFight& older = fightOf(fight);
    // Without a speaker for defeat, the one for victory is used after both outcomes.
    return speaker(isWin || older.afterLoss.isEmpty() ? older.afterWin : older.afterLoss);
}

const OlderFight& OlderChapter::fightOf(const QuestFight& fight) const
{
    // The fight must be one of this plot's own, which holds for those that questPlotOf copied out.
    // Start keys have to be unique within a plot, as the first match is taken.
    const auto found = std::ranges::find(m_plot.fights, fight.start, [](const OlderFight& f) { return f.fight.start; });
    return *found;
}

Row<M_Npc> OlderChapter::speaker(const QString& key) const
{
    // "steward" is a placeholder and no character's key: it stands for the steward of whichever
    // sect the hero belongs to.
    return key == steward ? heroSteward() : M_Npc::GetEntity(key);
}

void OlderChapter::open(ConversationStep step, const QString& speakerKey)
{
    QVariantMap variables;
    name(step, variables);
    tell(step, speaker(speakerKey), variables);
}

} // namespace liunian
