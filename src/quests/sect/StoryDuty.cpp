#include "quests/sect/StoryDuty.h"

#include "battle/GameBattle.h"
#include "battle/ScenesParam.h"
#include "life/characters.h"

namespace liunian {

KindScript StoryDuty::script() const
{
    QList<ScriptStep> steps{{"defeated", _plot.defeated}};
    for (const QuestStage& stage : _plot.stages) {
        if (stage.step != handedOut && stage.step != reportDue)
            steps << ScriptStep{stage.name, stage.shownStep()};
    }
    QStringList keys = _plot.choices;
    for (const QuestFight& fight : _plot.fights)
        keys << fight.start << fight.returnedBy();
    if (_plot.hearsArrivals)
        keys << "进入地图";
    return stepped(_plot.conversation, steps, keys);
}

Row<M_Npc> StoryDuty::made(const Row<M_Npc>& npc) const
{
    renwu()->f_made << npc->f_name;
    return npc;
}

bool StoryDuty::isMade(const Row<M_Npc>& npc) const
{
    return npc && renwu()->f_made.contains(npc->f_name);
}

Row<M_Npc> StoryDuty::leaverOf(const QuestFight&, const Row<M_Npc>& starter) const
{
    return starter ? starter : target();
}

void StoryDuty::clearStage()
{
    for (const QString& key : std::as_const(renwu()->f_made)) {
        if (const Row<M_Npc> npc = someone(key))
            Delete(npc, /*isDeleteWugong=*/true);
    }
    renwu()->f_made.clear();
}

void StoryDuty::meet(const Row<M_Npc>& npc, QuestDialogueInfo& info)
{
    const auto stage = std::ranges::find(_plot.stages, step(), &QuestStage::step);
    if (stage == _plot.stages.end())
        return;
    const bool isMeant = stage->visit == Visit::Target   ? npc == target()
                         : stage->visit == Visit::Anyone ? isWanted(*stage, *npc)
                                                         : false;
    if (!isMeant)
        return;
    openStep(info, {entryOf(*stage), _plot.conversation, stage->shownStep()}, stage->asEntry, standIn(*stage));
    describe(*stage, info);
}

void StoryDuty::react(const QuestMsg& msg, QuestDialogueInfo& info)
{
    for (const QuestFight& fight : _plot.fights) {
        if (msg.message == fight.start)
            return begin(fight, msg.npc);
        if (msg.message == fight.returnedBy())
            return afterFight(fight, msg.boolParam, info);
    }
    if (msg.message == "进入地图" && _plot.hearsArrivals)
        arrive(msg.stringParam);
    else if (_plot.choices.contains(msg.message))
        choose(msg, info);
}

int StoryDuty::shownAfterWin(const QuestFight&) const
{
    const auto stage = std::ranges::find(_plot.stages, step(), &QuestStage::step);
    return stage == _plot.stages.end() ? step() : stage->shownStep();
}

void StoryDuty::begin(const QuestFight& fight, const Row<M_Npc>& starter)
{
    _starter = starter ? starter->f_name : QString();
    const Rows<M_Npc> foes = foesOf(fight, starter);
    if (foes.empty() || std::ranges::any_of(foes, [](const Row<M_Npc>& foe) { return !foe; }))
        return;
    startQuestFight(fight, foes, allyOf(fight), {});
}

void StoryDuty::afterFight(const QuestFight& fight, bool isWin, QuestDialogueInfo& info)
{
    const Row<M_Npc> starter = someone(std::exchange(_starter, {}));
    settleFight(leaverOf(fight, starter));
    QVariantMap variables;
    if (isWin) {
        const Row<M_Npc> teller = won(fight, starter, variables);
        tell(_plot.conversation, shownAfterWin(fight), teller, variables);
        return;
    }
    const Row<M_Npc> teller = lost(fight, starter, variables);
    tell(_plot.conversation, _plot.defeated, teller, variables);
    close(info);
}

DuelDuty::DuelDuty(const QString& conversation, QuestFight fight)
    : StoryDuty({.conversation = conversation,
                 .stages = {{handedOut, "handed_out", Visit::Target, /*asEntry=*/false}},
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
    : StoryDuty([&] {
          for (const TrailLeg& leg : legs)
              plot.choices << leg.key;
          return std::move(plot);
      }()),
      _legs(std::move(legs))
{
}

bool TrailDuty::isWanted(const QuestStage& stage, const M_Npc& npc) const
{
    const Row<M_Npc> lead = leadAt(stage.step);
    return lead && lead->f_name == npc.f_name;
}

// A leg is followed whatever the step: the lead it leaves and the one it finds are the same each time.
void TrailDuty::choose(const QuestMsg& msg, QuestDialogueInfo&)
{
    const auto leg = std::ranges::find(_legs, msg.message, &TrailLeg::key);
    if (leg == _legs.end())
        return;
    if (const Row<M_Npc> left = leadAt(leg->from); isMade(left))
        left->f_isescape = true;
    if (const Row<M_Npc> next = leadAt(leg->to))
        next->f_isescape = false;
    followed(*leg);
    advance(leg->to, journalAt(leg->to));
}

} // namespace liunian
