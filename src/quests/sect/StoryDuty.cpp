#include "quests/sect/StoryDuty.h"

#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/characters.h"

namespace liunian {

namespace {

QuestPlot questPlotOf(DutyPlot plot)
{
    for (QuestFight& fight : plot.fights)
        fight.afterLoss = fight.afterLoss.value_or(plot.defeated);
    return {.conversation = std::move(plot.conversation),
            .stages = std::move(plot.stages),
            .fights = std::move(plot.fights)};
}

} // namespace

StoryDuty::StoryDuty(DutyPlot plot)
    : SectQuest(questPlotOf(plot)), m_defeated(plot.defeated), m_hearsArrivals(plot.hearsArrivals)
{
}

KindScript StoryDuty::script() const
{
    // The stages and where the fights go on are the plot's, as for any quest in steps; a lost fight goes on at
    // `defeated`.
    const KindScript ofPlot = StepQuest::script();
    QList<ScriptStep> steps{{"defeated", m_defeated}};
    for (const ScriptStep& step : ofPlot.steps) {
        if (const int stored = step.reachedAt.value_or(step.number); stored != handedOut && stored != reportDue)
            steps << step;
    }
    // The fights' keys are the plot's, which the quest's table declares.
    KindScript script = stepped(plot().conversation, steps, {});
    if (m_hearsArrivals)
        script.returns << notices().keys();
    script.setByShape << ofPlot.setByShape;
    return script;
}

Row<M_Npc> StoryDuty::leaverOf(const QuestFight&, const Row<M_Npc>& starter) const
{
    return starter ? starter : target();
}

// An arrival is answered here, since the opening of every page must not save.
void StoryDuty::hear(const QuestMsg& msg, QuestDialogueInfo& info)
{
    if (!notices().answer(*this, msg.message, msg, info))
        StepQuest::ReceiveMsg(msg, info);
}

const Quest::Keys& StoryDuty::notices()
{
    // The map page tells every quest when a place is opened.
    static const Keys table{{"进入地图", &StoryDuty::heardArrival, SentBy::Game}};
    return table;
}

void StoryDuty::heardArrival(const QuestMsg& msg)
{
    if (m_hearsArrivals)
        arrive(msg.stringParam);
}

void StoryDuty::settle(const QuestFight& fight, bool isWin, const Row<M_Npc>& starter, QVariantMap& variables)
{
    if (const Row<M_Npc> leaver = leaverOf(fight, starter))
        leaver->f_isescape = true;
    variables["menpai"] = ToShowString(hero()->f_menpai);
    const Row<M_Npc> teller = isWin ? won(fight, starter, variables) : lost(fight, starter, variables);
    m_teller = teller ? teller->f_name : QString();
}

// A lost fight ends the duty once it has been told, and leaves nobody it made behind.
void StoryDuty::told(const QuestFight&, bool isWin)
{
    m_teller.clear();
    if (isWin)
        return;
    remove();
    DB::Save();
}

DuelDuty::DuelDuty(const QString& conversation, QuestFight fight)
    : StoryDuty({.conversation = conversation,
                 .stages = {{handedOut, "handed_out", Visit::Target, /*asEntry=*/false, std::nullopt, fight.start}},
                 .fights = {[&] {
                     fight.after = reportDue;
                     return fight;
                 }()}})
{
}

Row<M_Npc> DuelDuty::won(const QuestFight&, const Row<M_Npc>&, QVariantMap& variables)
{
    recount(true, variables);
    complete(deed());
    return witness(true);
}

TrailDuty::TrailDuty(DutyPlot plot, std::vector<TrailLeg> legs)
    : StoryDuty(std::move(plot)), m_legs(std::move(legs)), m_keys([this] {
          std::vector<Keys::Entry> entries;
          for (const TrailLeg& leg : m_legs)
              entries.emplace_back(leg.key, &TrailDuty::follow);
          return Keys(std::move(entries));
      }())
{
}

bool TrailDuty::isWanted(const QuestStage& stage, const M_Npc& npc) const
{
    const Row<M_Npc> lead = leadAt(stage.step);
    return lead && lead->f_name == npc.f_name;
}

// A leg is followed whatever the step: the lead it leaves and the one it finds are the same each time.
void TrailDuty::follow(const QuestMsg& msg)
{
    const auto leg = std::ranges::find(m_legs, msg.message, &TrailLeg::key);
    if (leg == m_legs.end())
        return;
    if (const Row<M_Npc> left = leadAt(leg->from); isMade(left))
        left->f_isescape = true;
    if (const Row<M_Npc> next = leadAt(leg->to))
        next->f_isescape = false;
    followed(*leg);
    advance(ConversationStep::kept(leg->to), journalAt(leg->to));
}

KindScript TrailDuty::script() const
{
    // Each leg goes on at the step that it names.
    KindScript script = StoryDuty::script();
    for (const TrailLeg& leg : m_legs)
        script.setByShape << leg.to;
    return script;
}

} // namespace liunian
