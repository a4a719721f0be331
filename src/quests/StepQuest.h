// The base of a quest of several steps: the sect's special duties, the commissions, the ring of errands, the preset
// heroes' chapters, the romance wishes. The story is a plot given as a value: at each step whom the hero visits and
// how the conversation opens, and for each fight whom it is against, what it costs and where the story goes after it.
// A class adds only what is particular to it: its cast, its journal, and what a won or lost fight changes.
//
//   Create() -> at each step Check() offers an entry, or opens the conversation, at whoever the step visits ->
//   the script's keys start fights, whose returns charge an action point and reopen the conversation -> end()
//
// Everything that must last lies in the row: its step, and the characters made for it or lent to it.
#pragma once

#include "dialogue/Quest.h"
#include "engine/Steps.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian {

// Whom a step sends the hero to.
enum class Visit {
    Nobody, // A step that only a conversation shows, such as the one after a fight.
    Giver,  // The row's `faqijuese`.
    Target, // The row's `missiontarget`.
    Anyone, // Whoever the class's `isWanted` accepts.
};

struct QuestStage {
    int step = 0;
    QString name; // As the scripts know it.
    Visit visit = Visit::Nobody;
    bool asEntry = true; // A menu entry; otherwise the conversation opens at once.
    // The `mission_step` that the conversation is shown, when it differs from the stored step.
    std::optional<int> shown;
    // The start key of the fight that the step's conversation offers, whose sides the name card then tells.
    QString offers;
    // Where the stage is declared, which is where its steps are set.
    const char* file = __builtin_FILE();
    int line = __builtin_LINE();

    int shownStep() const { return shown.value_or(step); }
};

// How the two sides of a fight are made up. The hero's companions are chosen in a window where it says so.
enum class Sides {
    Alone,            // The hero against the foes.
    AgainstThree,     // The hero against three copies of the one foe.
    WithAlly,         // The hero and the class's ally against the foes.
    InPlaceOfHero,    // The player leads the class's ally, without the hero, against the one foe.
    WithCompanions,   // The hero and chosen companions against the one foe.
    CompanionsVsMany, // The hero and chosen companions against the foes; against three copies of a lone foe.
    GivenCompanions,  // The hero and the class's companions against the foes, without the window.
    Armies,           // Seven against seven.
};

struct QuestFight {
    QString start;     // The key that the script sends.
    QString returnKey; // What the battle sends back; `start` + "战斗" if left empty.
    Sides sides = Sides::Alone;
    int after = 0;                // The step at which the conversation goes on, won or lost,
    std::optional<int> afterLoss; // unless a lost fight goes on at a step of its own.
    bool costsEffort = true;      // An action point, when the return arrives.
    bool isDeadly = false;        // Losing it ends the life.
    bool showsDeath = true;       // A deadly fight lost shows the sign of death; the oldest story's shows a plain loss.
    int strength = 100;           // The hero's health at the start, in percent, alone against one or in an army.

    QString returnedBy() const { return returnKey.isEmpty() ? start + "战斗" : returnKey; }
};

struct QuestPlot {
    QString conversation;
    std::vector<QuestStage> stages;
    std::vector<QuestFight> fights;
};

// Starts a quest's fight in its shape, with the return key that it names.
void startQuestFight(const QuestFight& fight, const Rows<M_Npc>& foes, const Row<M_Npc>& ally,
                     const Rows<M_Npc>& companions);

class StepQuest : public Quest {
public:
    explicit StepQuest(QuestPlot plot);

    void Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) override;
    void ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info) override;
    // A quest with a term lapses when it runs out; one without waits for ever.
    bool NextYear() override;
    KindScript script() const override;

protected:
    // The row of a new quest, with its giver and its first step. `years` of 0 give it no term.
    Row<M_RenWu> createRow(QuestType type, MissionType family, const QString& title, const Row<M_Npc>& giver,
                           int years = 0);

    int step() const { return renwu()->f_step; }
    Row<M_Npc> giver() const { return M_Npc::GetEntity(renwu()->f_faqijuese); }
    Row<M_Npc> target() const { return M_Npc::GetEntity(renwu()->f_missiontarget); }
    const QuestPlot& plot() const { return m_plot; }

    // Moves to a step with news for the quest log, marked as new.
    void advance(ConversationStep step, const QString& journal) const;
    // Opens the conversation at a step with a speaker.
    void tell(ConversationStep step, const Row<M_Npc>& speaker, QVariantMap variables = {}) const;

    // Remembers a character made for the quest, copies included, who goes with its arts when the quest ends.
    Row<M_Npc> made(const Row<M_Npc>& npc) const;
    bool isMade(const Row<M_Npc>& npc) const { return npc && renwu()->f_made.contains(npc->f_name); }
    // A made character who has played its part goes, with its arts, once the conversation after its fight has opened.
    void dismiss(const Row<M_Npc>& npc);
    // Remembers how a character of the world stood before the quest moved it, to put it back when the quest ends.
    void borrow(const Row<M_Npc>& npc) const;
    // The life ends, as after a lost deadly fight: in retirement, or else in death, shown after a fade.
    static void endLife(bool isRetirement = true);
    // A deadly fight has been lost. Most stories retire the hero; an older one lets the hero die.
    virtual void loseLife() { endLife(); }
    // Puts back what was borrowed, deletes what was made and the row, saves, and updates the red dot.
    void end();
    // The same, without saving: for an end that the year's turn saves later.
    void dismantle();

    // For steps that visit anyone: whether this character is meant.
    virtual bool isWanted(const QuestStage&, const M_Npc&) const { return false; }
    // Whether the step's character has something to say now. A step may wait on more than its character.
    virtual bool isReady(const QuestStage&) const { return true; }
    // The text of a step's menu entry: by default the quest's title.
    virtual QString entryOf(const QuestStage&) const { return renwu()->f_renwuname; }
    // Variables of the step's conversation, added to those of the menu.
    virtual void describe(const QuestStage&, QuestDialogueInfo&) const {}
    // Shown in place of the character talked to at a step, if the story wants another face.
    virtual Row<M_Npc> standIn(const QuestStage&) const { return nullptr; }

    // The foes of a fight. By default the target; `starter` is whoever the hero was talking to when it began.
    virtual Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>& starter) const;
    virtual Row<M_Npc> allyOf(const QuestFight&) const { return nullptr; }
    // Readies the foes just before a fight begins: arms them, say.
    virtual void prepare(const QuestFight&) {}
    // The hero's health at the start of a fight, in percent; a fight in a dungeon starts at the run's state.
    virtual int strengthOf(const QuestFight& fight) const { return fight.strength; }
    virtual Rows<M_Npc> companionsOf(const QuestFight&) const { return {}; }
    // Who speaks in the conversation after a fight; by default whoever the hero was talking to when it began.
    virtual Row<M_Npc> speakerAfter(const QuestFight&, bool /*isWin*/, const Row<M_Npc>& starter) const
    {
        return starter;
    }
    // What a fight's outcome changes, before the conversation goes on. Variables go to that conversation.
    virtual void settle(const QuestFight&, bool /*isWin*/, const Row<M_Npc>& /*foe*/, QVariantMap& /*variables*/) {}
    // The conversation after a fight has opened.
    virtual void told(const QuestFight&, bool /*isWin*/) {}
    // The term has run out: by default nothing more than the end.
    virtual void lapse() {}
    // A fight has come back: by default the action point, what its outcome changes and the conversation after it.
    virtual void returned(const QuestFight& fight, const QuestMsg& outcome, QuestDialogueInfo& info);
    // What a quest does after each key of its own and the return of a fight: the offer withdrawn, and a save.
    void answered(QuestDialogueInfo& info);
    // A quest whose fights may run beside those of another of its kind marks their returns as its own; it hears a
    // return only with its mark.
    virtual QString returnMark() const { return {}; }
    // The key by which a fight comes back.
    QString returnOf(const QuestFight& fight) const { return fight.returnedBy() + returnMark(); }
    // Whether the quest answers the message, its own mark on a return counted.
    bool hearsOwn(const QString& message) const { return table().contains(tableKeyOf(message)); }
    // The fight of the plot that starts with `start`, as the name card of `npc` tells it before the player accepts;
    // none where the hero does not fight or nobody is there to fight.
    std::optional<OfferedFight> offeredFor(const QString& start, const Row<M_Npc>& npc) const;

    const QuestStage* stageAt(int step) const;

private:
    // The plot's keys, then the kind's own, each followed by `answered`.
    Keys joinKeys() const override;
    // The key under which the table knows a message: a return marked as the quest's own, without its mark.
    QString tableKeyOf(const QString& message) const;
    std::optional<OfferedFight> offeredAt(const QuestStage& stage, const Row<M_Npc>& npc) const;
    bool visits(const QuestStage& stage, const M_Npc& npc) const;
    void begin(const QuestFight& fight, const QuestMsg& msg);
    void afterFight(const QuestFight& fight, const QuestMsg& outcome);

    QuestPlot m_plot;
    QString m_starter; // Of the fight under way: it lasts only as long as the trip to the battle.
    QString m_dismissed;
};

} // namespace liunian
