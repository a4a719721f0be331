// A duty told as a story in steps, on the plot of a quest of several steps: at each step whom the hero meets and how
// the conversation is told, and its fights. What the sect's duties add: the return of a fight takes the one fought off
// the map, and a lost fight tells how it went and ends the duty without a penalty; a place's page may tell of an
// arrival.
//
// Two common shapes stand on it: a duty of one fight (`DuelDuty`) and a trail of leads, each of whom stands on the
// map only while it is the one to follow (`TrailDuty`).
#pragma once

#include "quests/sect/SectQuest.h"
#include "tables/schema/characters.h"

namespace liunian {

struct DutyPlot {
    QString conversation;
    // The steps at which someone is met, between handing out and the report. `Visit::Target` is the row's target;
    // `Visit::Anyone` asks the class's `isWanted`.
    std::vector<QuestStage> stages;
    // Each fight's `after` is the step at which a won fight's conversation is shown, the report after the last.
    std::vector<QuestFight> fights;
    int defeated = 3;           // The step that a lost fight shows, before the duty ends.
    bool hearsArrivals = false; // Whether the opening of a place's page reaches `arrive`.
};

class StoryDuty : public SectQuest {
public:
    explicit StoryDuty(DutyPlot plot);

    KindScript script() const override;

protected:
    // A character of the duty by key. None if it has gone, which a character of the world may do at any time.
    static Row<M_Npc> someone(const QString& key) { return key.isEmpty() ? nullptr : M_Npc::GetEntity(key); }

    // The text of a step's menu entry.
    QString entryOf(const QuestStage&) const override { return "门派任务"; }

    // Who leaves the map after the fight, won or lost: by default whoever offered it.
    virtual Row<M_Npc> leaverOf(const QuestFight&, const Row<M_Npc>& starter) const;
    // A won fight: moves the duty on (`complete` after the last), and says who tells of it.
    virtual Row<M_Npc> won(const QuestFight& fight, const Row<M_Npc>& starter, QVariantMap& variables) = 0;
    // Who tells of a lost fight. By default nobody is shown.
    virtual Row<M_Npc> lost(const QuestFight&, const Row<M_Npc>&, QVariantMap&) { return nullptr; }
    // A place's page has opened.
    virtual void arrive(const QString&) {}

private:
    void meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) override { StepQuest::Check(npc, info); }
    void hear(const QuestMsg& msg, QuestDialogueInfo& info) override;
    // What the game tells every quest, besides the steps' keys: the opening of a place's page.
    static const Keys& notices();
    void heardArrival(const QuestMsg& msg);
    void settle(const QuestFight& fight, bool isWin, const Row<M_Npc>& starter, QVariantMap& variables) override;
    Row<M_Npc> speakerAfter(const QuestFight&, bool, const Row<M_Npc>&) const override { return someone(m_teller); }
    void told(const QuestFight&, bool isWin) override;

    int m_defeated;
    bool m_hearsArrivals;
    // Who tells of the fight just settled.
    QString m_teller;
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

    KindScript script() const override;

protected:
    virtual Row<M_Npc> leadAt(int step) const = 0;
    virtual QString journalAt(int step) const = 0;
    // Anything else a leg changes.
    virtual void followed(const TrailLeg&) {}

    bool isWanted(const QuestStage& stage, const M_Npc& npc) const override;
    const Keys& keys() const override { return m_keys; }

private:
    // Follows the leg whose key the conversation sent.
    void follow(const QuestMsg& msg);

    std::vector<TrailLeg> m_legs;
    Keys m_keys;
};

} // namespace liunian
