// What every duty that a sect hands out has in common: its row, the report to the giver, the reward, giving up, and the
// lapse at the turn of the year. A quest class adds its story: how it is set up, and what its own messages do. A duty
// told in steps gives its plot to the quest of several steps below; the others have none.
#pragma once

#include "quests/StepQuest.h"
#include "tables/schema/characters.h"
#include "tables/schema/names.h"

namespace liunian {

class SectQuest : public StepQuest {
public:
    SectQuest() : StepQuest({}) {}
    explicit SectQuest(QuestPlot plot) : StepQuest(std::move(plot)) {}

    void Create(const QuestInfo& request, QuestDialogueInfo& info) final;
    void Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) final;
    void ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info) final;
    bool NextYear() final;
    // The report and giving up, which every duty answers.
    KindScript script() const override;

    // The conversations' host offers every script to turn the giver's conversation to the steward at the report's
    // step ("MP_FIN1"), or to a fellow disciple at the step after ("MP_FIN2").
    static void turnToSteward();
    static void turnToDisciple();

protected:
    // The steps that all share. Those in between are each quest's own.
    static constexpr int handedOut = 1;
    static constexpr int reportDue = 10;

    struct Assignment {
        QString target; // The key of a character, a district or an item.
        int contribution = 0;
        QString speech;  // What the giver says.
        QString journal; // What the quest log shows.
    };

    // Sets the stage. The row exists already, and takes the quest's parameters.
    virtual Assignment assign(QuestDialogueInfo& info) = 0;
    // Every message but those that all duties answer: by default, the kind's table answers it.
    virtual void hear(const QuestMsg& msg, QuestDialogueInfo& info) { keys().answer(*this, msg.message, msg, info); }
    // The grade of the art item that comes with the contribution.
    virtual ItemRare giftGrade() const = 0;

    // What the giver's menu offers: the report, once it is due.
    virtual void meetGiver(QuestDialogueInfo& info);
    // What anyone else has to say to the quest.
    virtual void meet(const Row<M_Npc>&, QuestDialogueInfo&) {}
    // Called with the toast open, before the reward. False refuses the report.
    virtual bool handOver() { return true; }
    // Whatever the giver adds to the reward.
    virtual void payExtra() {}
    // The year has turned with the quest still open. That costs a third of what it would have paid.
    void lapse() override { forfeit(renwu()->f_rewardvalue / 3); }
    // Removes what the quest has put into the world besides the characters it made, however the quest ends.
    virtual void clearStage() {}

    // A duty with a conversation of its own in steps: the steps between the two that all share, and its own keys.
    static KindScript stepped(const QString& conversation, const QList<ScriptStep>& ownSteps, const QStringList& keys);

    // The two steps that every duty shares, as a duty sets them.
    static ConversationStep handedOutStep();
    static ConversationStep reportDueStep();
    // Moves to a step, or stays at it, with news for the quest log, and saves.
    void advance(ConversationStep step, const QString& journal);
    // The work is done: `complete("已清理门户")`.
    void complete(const QString& deed);
    void offerReport(QuestDialogueInfo& info);
    // Spares the hero the walk back.
    void openReport() const;

    // A fight costs an action point and takes the foe off the map, whoever has won it, if the foe is still there.
    static void settleFight(const Row<M_Npc>& foe);
    // Opens one of the quest's conversations at a step. Its lines may name the sect as "menpai".
    static void tell(const QString& conversation, ConversationStep step, const Row<M_Npc>& speaker,
                     QVariantMap variables = {});
    static void forfeit(int contribution);
    // Ends the quest with neither reward nor penalty, and saves.
    void close(QuestDialogueInfo& info);
    // Takes the quest and all it has made out of the world, without saving.
    void remove();

private:
    using ShapeKeys = KeyTable<SectQuest, const QuestMsg&, QuestDialogueInfo&>;
    // The report and giving up.
    static const ShapeKeys& shapeKeys();

    void reward(QuestDialogueInfo& info);
};

} // namespace liunian
