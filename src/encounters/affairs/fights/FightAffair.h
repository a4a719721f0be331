// An affair that stands on the map as someone to talk to, whose choices come to blows. Talking to one of its characters
// opens its conversation at the opening; a choice starts a fight; the fight's return applies the outcome and opens the
// conversation again at the step of the outcome, with whomever the kind shows; "结束" then ends the affair and removes
// everyone it made. The row's step never moves, so talking to them again before "结束" opens the opening once more.
//
// What differs from kind to kind are the hooks: what happens before the outcome is looked at (a chivalry change that
// an advert does not take back), where the undo snapshot falls (the first loss through the `Outcome`), which injury,
// and who is shown afterwards.
#pragma once

#include "encounters/affairs/AffairClass.h"
#include "encounters/cast.h"
#include "encounters/stakes.h"
#include "tables/schema/characters.h"
#include "tables/schema/names.h"

#include <optional>

namespace liunian {

class FightAffair : public AffairClass {
public:
    KindScript script() const override;

protected:
    static constexpr int Opening = 0;

    struct Fight {
        QString choice;    // The key of the choice that starts it.
        QString returnKey; // What the battle sends back.
        int winStep = 1;   // The conversation's step after a win,
        int lossStep = 2;  // and after a defeat.
    };

    struct Plan {
        QString conversation;
        QList<Fight> fights;
        // Its steps besides the opening, by the names under which the script knows them.
        QList<ScriptStep> steps;
        // Whether the fight's return costs an action point, win or lose. No floor: the script offers the fight only
        // while one is left.
        bool costsActionPoint = true;
    };

    explicit FightAffair(Plan plan);

    // The keys of the characters that the affair talks through: its own character by default.
    virtual QStringList speakers() const;
    // The keys of the characters that it made, which go when it ends or runs out. Those not found are skipped.
    virtual QStringList madeCast() const = 0;
    // The conversation's variables at the opening, besides "step" and "scenery".
    virtual QVariantMap openingVariables() const { return {}; }
    // Who is shown at the opening in place of the one talked to, if anyone.
    virtual Row<M_Npc> shownAtOpening() const { return {}; }
    // The fight that the opening offers, for the name card, where it is more than the one shown against the hero.
    virtual std::optional<OfferedFight> offeredFight() const { return std::nullopt; }
    // The fight beside one party against the other, who fights as he is.
    static OfferedFight sideBy(const Row<M_Npc>& helped, const Row<M_Npc>& foe)
    {
        return {.foes = {foe}, .allies = {helped}, .scalesFoes = false};
    }

    virtual void startFight(const Fight& fight) = 0;
    // Applies the outcome, which comes with a fresh result and the action point spent. Returns who is shown at the
    // step of the outcome, if anyone. The step is the fight's, unless the kind sets "step" itself.
    virtual Row<M_Npc> settleFight(const Fight& fight, bool isWin, Outcome& outcome, QVariantMap& variables) = 0;
    // When the advert is offered after a fight: by default only after a defeat that lost something it takes back.
    virtual std::optional<Outcome::Undo> undoAfter(const Fight&, bool isWin) const;
    // The backdrop of the place where the affair's own character stands.
    QString scenery() const;
    Row<M_Npc> npc(const QString& key) const { return M_Npc::GetEntity(key); }

private:
    bool concerns(const M_Npc& npc) const final;
    void meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) const final;
    void clearStage() override;
    void returnFrom(const Fight& fight, const QuestMsg& msg);

    Plan m_plan;
};

// The ground on which a character stands, as its district's page shows it in a talk, or the open road.
QString sceneryAt(const Row<M_Npc>& npc);

// Who beat whom, the first line of most outcomes. Not among the losses that an advert takes back.
void announceFight(const Outcome& outcome, const Row<M_Npc>& foe, bool isWin);
// Fame up to a most, within 100, with its line.
void gainFame(const Outcome& outcome, int most);
// Chivalry by the size that the hero's standing gives it, with its line if it moved. A fall is shown and not listed
// again after an advert unless `kept`, in which case it is one of the losses that the advert takes back.
void raiseChivalry(const Outcome& outcome, int least, float share);
enum class Kept { no, yes };
void lowerChivalry(Outcome& outcome, int least, float share, Kept kept = Kept::no);
// The same loss, whose line is posted even when nothing was lost.
void lowerChivalryAlways(Outcome& outcome, int least, float share);
// A certain injury, while there is anything left to hurt. The undo snapshot is taken all the same.
void injureIfAble(Outcome& outcome);
// Turns a character of the world against the hero for good: 100 less affinity, and no more than -100.
void makeHostile(const Row<M_Npc>& npc);

// Where lone fighters lie in wait, and where a crowd gathers.
Rows<M_Area> ambushAreas();
Rows<M_Area> crowdAreas();
// Free districts, but none of those in which the given characters live.
Rows<M_Area> freeAreasApartFrom(const QStringList& areas);
// How a character made for an affair appears: under a key of its own or a fresh one, by a name or a random one, as
// a figure who speaks as the affair says, and standing in a district or nowhere.
struct Role {
    QString key;
    QString surname; // With the given name; a random name if it is empty.
    QString givenName;
    JueSeType type = JueSeType::任务NPC橙;
    Row<M_Area> area;
};
// A fighter built from a template and cast so.
Row<M_Npc> castFighter(const Row<M_NpcGongLi>& model, const Role& role = {});
// A character made under a key of its own, with whoever held that key before removed first.
Row<M_Npc> createUnder(const Row<M_NpcGongLi>& model, const QString& key);
Row<M_Npc> duplicateUnder(const Row<M_Npc>& model, const QString& key);
// A name in the emphasis of a rumour.
QString namedInRumour(const Row<M_Npc>& npc);
QString placeInRumour(const Row<M_Area>& area);

} // namespace liunian
