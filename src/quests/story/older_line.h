// The older telling of the hero's life, in four chapters that follow one family's quarrel from a youth tournament at
// twenty to a king at the border at fifty-five. It has no branches and no points: each chapter waits out its years,
// is played within one year's end, and is ended by the conversation that asks for the next one by name:
//
//   主线N开始        from the year's end: the chapter's first conversation, at step 1, every year until it ends
//   主线N战斗K开始   begin a fight              主线N战斗K   its return, with the outcome
//   主线N<word>      a scene, or a prize        主线N结束    the row goes, and nothing is paid for it
#pragma once

#include "engine/Row.h"
#include "quests/StepQuest.h"
#include "tables/schema/names.h"

namespace liunian {

// Who speaks at the conversation that a message opens.
struct OlderScene {
    QString key;
    QString speaker; // A character's key, or the steward of the hero's sect.
    // The step set and shown; none leaves the step as it is and shows step 1.
    std::optional<int> step;
};

struct OlderFight {
    QuestFight fight;
    QStringList foes;
    QString ally;
    QString afterWin;  // Who speaks after a won fight,
    QString afterLoss; // and after a lost one that leaves the life.
};

struct OlderPrize {
    QString key;
    QString recipe;
    int mainAttribute = 0;
};

struct OlderPlot {
    int number = 0;
    QString title;
    int years = 0;
    QString detail;
    std::vector<QuestStage> stages; // Only to name the steps for the script.
    std::vector<OlderScene> scenes;
    std::vector<OlderFight> fights;
    std::vector<OlderPrize> prizes;
};

// The line's first words: 郭教头 in the yard, at step 0, which make its first chapter.
void openTheYard();

class OlderChapter : public StepQuest {
public:
    explicit OlderChapter(OlderPlot plot);

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override;
    // The term only counts down; once it has run out the year's end sends the start, every year.
    bool NextYear() override;
    KindScript script() const override;

    static inline const QString steward = QStringLiteral("steward");

protected:
    QString prefix() const { return "主线" + QString::number(m_plot.number); }
    // The variables of the conversation at a step.
    virtual void name(int /*step*/, QVariantMap& /*variables*/) const {}
    // A prize that is not one of the plot's.
    virtual void pay(const QString& /*key*/) {}
    // What a fight's outcome changes besides the step.
    virtual void record(const QString& /*fight*/, bool /*isWin*/) {}

    // A piece of the recipe with its main attribute set, for the hero, with its own result line.
    static void giveGear(const QString& recipe, int mainAttribute);
    // The hero, by name alone or with the sect before it.
    static QString heroName(bool withSect);
    static QString withSect(const QString& key);

    void loseLife() override;
    const Keys& keys() const override { return m_keys; }
    // The chapter's end, which the next chapter also sends when it begins.
    virtual void finish();

private:
    void settle(const QuestFight& fight, bool isWin, const Row<M_Npc>& foe, QVariantMap& variables) override;
    Rows<M_Npc> foesOf(const QuestFight& fight, const Row<M_Npc>& starter) const override;
    Row<M_Npc> allyOf(const QuestFight& fight) const override;
    Row<M_Npc> speakerAfter(const QuestFight& fight, bool isWin, const Row<M_Npc>& starter) const override;

    const OlderFight& fightOf(const QuestFight& fight) const;
    Row<M_Npc> speaker(const QString& key) const;
    void open(ConversationStep step, const QString& speakerKey);
    void play(const QuestMsg& msg);

    OlderPlot m_plot;
    Keys m_keys;
};

} // namespace liunian
