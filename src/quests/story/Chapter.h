// A chapter of the main story. It waits for years, and then plays within one year's end as a chain of conversations
// and fights. A chapter's class gives the plot and the reward; its script says the lines and sends the messages, which
// the chapter's table holds, each built from the plot:
//
//   prefix + 开始        from the year's end: step 1         prefix + P03       go on to step 3
//   prefix + 战斗2开始   begin the second fight              prefix + 战斗2     from the battle, with the outcome
//   prefix + 结束2       pay the reward of the second ending and end
//   prefix + 结束        from the next chapter's start: pay the reward and end
#pragma once

#include "engine/Steps.h"
#include "quests/story/StoryQuest.h"
#include "quests/story/storyline.h"
#include "tables/schema/items.h"
#include "tables/schema/names.h"

namespace liunian {

struct StoryFight {
    QString ally;     // Empty when the hero stands alone.
    QStringList foes; // A key that stands twice makes two fighters.
    int afterWin = 0; // The step that follows.
    // Left out for the fight that must be won: losing it ends the life, and winning it counts for nothing.
    std::optional<int> afterLoss;
    bool earnsPoint = true; // Whether a counted win also weighs in the choice of endings.

    bool isDeadly() const { return !afterLoss; }
};

struct Plot {
    // Stands among the partners for whoever speaks for the hero's sect.
    static inline const QString steward = QStringLiteral("steward");

    Branch branch{};
    int number = 0;
    QString title;
    QString announcement;        // "{issuer}" is whoever announces the chapter.
    QMap<int, QString> partners; // With whom each step's conversation opens.
    std::vector<StoryFight> fights;
    // The fight, by its number, that a step's conversation offers: the card of whoever asks tells its sides.
    QMap<int, int> offers;
};

class Chapter : public StoryQuest {
public:
    explicit Chapter(Plot plot);

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override;
    // A step for each partner; the keys of the protocol above are the table's.
    KindScript script() const override;

    // The endings that a chapter's last conversation may choose.
    static constexpr int endings = 3;

protected:
    // Adds to the variables that every chapter hands to a step's conversation, or changes them.
    virtual void describe(int /*step*/, QVariantMap& /*variables*/) const {}
    // Appends what the chapter pays to the result. `ending` is the number behind 结束, and 0 if there is none.
    virtual void reward(int ending) = 0;

    // How many of its optional fights have been won, as the reward reads it: a count beyond the chapter's optional
    // fights, which a chapter played twice may reach, pays as none.
    int wins() const;
    void reportMilestone() const;

    static void giveGear(const Row<M_PeiFang>& recipe, ShengChanResultType grade);

private:
    QString conversationTitle() const;
    void start(QuestDialogueInfo& info);
    void open(ConversationStep step, QuestDialogueInfo& info) const;
    void goTo(ConversationStep step, QuestDialogueInfo& info) const;
    void turnTo(int partnersStep, QuestDialogueInfo& info) const { goTo(ConversationStep::kept(partnersStep), info); }
    // The fights by their number in the plot, from 1, as the keys name them.
    void beginFight(int number) const;
    void afterFight(int number, const QuestMsg& outcome, QuestDialogueInfo& info) const;
    OfferedFight offerOf(const StoryFight& fight) const;
    void end(int ending);

    Plot m_plot;
};

} // namespace liunian
