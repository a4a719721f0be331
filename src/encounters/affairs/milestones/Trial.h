// A contest of single bouts fought in turn, as at the summit and the youth heroes' meeting. Its row's step counts the
// rounds, from 1 or 0 as the kind starts it; a bout is fought on the start key and comes back on the return key, which
// costs the action point, saves the game and opens the conversation again. One defeat ends the hero's part.
#pragma once

#include "encounters/affairs/AffairClass.h"
#include "encounters/stakes.h"
#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

class Trial : public AffairClass {
public:
    KindScript script() const override;

protected:
    struct Plan {
        QString conversation;
        QString startKey;  // A choice that starts the bout.
        QString returnKey; // What the bout sends back.
        // The steps of the conversation, by the names under which the script knows them.
        QList<ScriptStep> steps;
    };

    explicit Trial(Plan plan);

    // Whom the hero fights now, asked by the one talked to.
    virtual Row<M_Npc> foe(const Row<M_Npc>& speaker) const = 0;
    // Moves the row on after a bout, and fills the conversation that follows. Returns who is shown in it.
    virtual Row<M_Npc> settleBout(const Row<M_Npc>& foe, bool isWin, QVariantMap& variables) = 0;

    // Owns a title, with its line, unless it was won before.
    static void award(const QString& title);

private:
    Row<M_Npc> speakerOf(const QuestMsg& msg) const { return msg.npc ? msg.npc : character(); }
    void startBout(const QuestMsg& msg);
    void returnFromBout(const QuestMsg& msg);

    Plan m_plan;
};

} // namespace liunian
