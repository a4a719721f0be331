// A duty told as a story in steps, on the plot of a quest of several steps: at each step whom the hero meets and how
// the conversation is told, and its fights. The return of a fight charges an action point, takes the one fought off
// the map, and either moves on or, after a loss, tells how it went and ends the duty without a penalty.
//
// Two common shapes stand on it: a duty of one fight (`DuelDuty`) and a trail of leads, each of whom stands on the
// map only while it is the one to follow (`TrailDuty`).
#pragma once

#include "quests/StepQuest.h"
#include "quests/sect/SectQuest.h"

namespace liunian {

struct DutyPlot {
    QString conversation;
    // The steps at which someone is met, between handing out and the report. `Visit::Target` is the row's target;
    // `Visit::Anyone` asks the class's `isWanted`.
    std::vector<QuestStage> stages;
    // Each fight's `after` is the step that a win leads to, the report when it is the last.
    std::vector<QuestFight> fights;
    int defeated = 3;           // The step that a lost fight shows, before the duty ends.
    QStringList choices;        // The script's other keys, answered by `choose`.
    bool hearsArrivals = false; // Whether the opening of a place's page reaches `arrive`.
};

class StoryDuty : public SectQuest {
public:
    explicit StoryDuty(DutyPlot plot) : _plot(std::move(plot)) {}

    KindScript script() const override;

protected:
    const DutyPlot& plot() const { return _plot; }

    // Remembers a character made for the duty, copies included: it goes, with its arts, when the duty ends.
    Row<M_Npc> made(const Row<M_Npc>& npc) const;
    bool isMade(const Row<M_Npc>& npc) const;
    // A character of the duty by key. None if it has gone, which a character of the world may do at any time.
    static Row<M_Npc> someone(const QString& key) { return key.isEmpty() ? nullptr : M_Npc::GetEntity(key); }

    virtual bool isWanted(const QuestStage&, const M_Npc&) const { return false; }
    // The text of a step's menu entry.
    virtual QString entryOf(const QuestStage&) const { return "门派任务"; }
    // Variables of the step's conversation.
    virtual void describe(const QuestStage&, QuestDialogueInfo&) const {}
    virtual Row<M_Npc> standIn(const QuestStage&) const { return nullptr; }

    // The foes of a fight; `starter` is whoever the hero was talking to when it began, if still known.
    virtual Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const { return {target()}; }
    virtual Row<M_Npc> allyOf(const QuestFight&) const { return nullptr; }
    // Who leaves the map after the fight, won or lost: by default whoever offered it.
    virtual Row<M_Npc> leaverOf(const QuestFight&, const Row<M_Npc>& starter) const;
    // A won fight: moves the duty on (`complete` after the last), and says who tells of it.
    virtual Row<M_Npc> won(const QuestFight& fight, const Row<M_Npc>& starter, QVariantMap& variables) = 0;
    // The step at which a won fight's conversation is shown: by default the one of the step it has led to.
    virtual int shownAfterWin(const QuestFight&) const;
    // Who tells of a lost fight. By default nobody is shown.
    virtual Row<M_Npc> lost(const QuestFight&, const Row<M_Npc>&, QVariantMap&) { return nullptr; }
    // The script's other keys.
    virtual void choose(const QuestMsg&, QuestDialogueInfo&) {}
    // A place's page has opened.
    virtual void arrive(const QString&) {}

    void clearStage() override;

private:
    void meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) override;
    void react(const QuestMsg& msg, QuestDialogueInfo& info) override;
    void begin(const QuestFight& fight, const Row<M_Npc>& starter);
    void afterFight(const QuestFight& fight, bool isWin, QuestDialogueInfo& info);

    DutyPlot _plot;
    // Of the fight under way. It lasts as long as the trip to the battle; a continued life has forgotten it.
    QString _starter;
};

// A duty of one fight, at the target: won, the report is due; lost, the duty is over.
class DuelDuty : public StoryDuty {
public:
    DuelDuty(const QString& conversation, QuestFight fight);

protected:
    // The journal once it is won: "已顺利指导……".
    virtual QString deed() const = 0;
    // Who is shown after the fight. Nobody by default.
    virtual Row<M_Npc> witness(bool) const { return nullptr; }
    // Variables of the conversation at the target.
    virtual void describeTarget(QuestDialogueInfo&) const {}
    // Variables of the conversation after the fight. Whatever the fight decides is settled here, before `deed`.
    virtual void recount(bool /*isWin*/, QVariantMap&) {}

private:
    void describe(const QuestStage&, QuestDialogueInfo& info) const override { describeTarget(info); }
    Row<M_Npc> won(const QuestFight&, const Row<M_Npc>&, QVariantMap&) override;
    Row<M_Npc> lost(const QuestFight&, const Row<M_Npc>&, QVariantMap& variables) override
    {
        recount(false, variables);
        return witness(false);
    }
};

// One stretch of a trail: the script's key that follows the lead of one step to the next.
struct TrailLeg {
    QString key;
    int from = 0;
    int to = 0;
};

// A trail of leads. Each step's lead is met at once; following a leg takes the lead left off the map, if the duty
// made it, and puts the next one on it. The last lead offers the fight.
class TrailDuty : public StoryDuty {
public:
    TrailDuty(DutyPlot plot, std::vector<TrailLeg> legs);

protected:
    virtual Row<M_Npc> leadAt(int step) const = 0;
    virtual QString journalAt(int step) const = 0;
    // Anything else a leg changes.
    virtual void followed(const TrailLeg&) {}

    bool isWanted(const QuestStage& stage, const M_Npc& npc) const override;
    void choose(const QuestMsg& msg, QuestDialogueInfo& info) override;

private:
    std::vector<TrailLeg> _legs;
};

} // namespace liunian
