// An affair that a character of the world offers in the everyday menu: the entry opens the affair's own conversation at
// its opening, and the conversation plays on in steps by "step", or is opened again at the step of its outcome. The
// character belongs to the world, so the affair leaves it where it is when it ends or runs out; only the row goes.
#pragma once

#include "encounters/affairs/AffairClass.h"
#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

class MenuAffair : public AffairClass {
public:
    KindScript script() const override;

protected:
    // The step at which the entry opens the conversation.
    static constexpr int Opening = 0;

    struct Entry {
        QString label;        // As the menu shows it.
        QString conversation; // What the entry runs.
        // Its steps after the opening, by the names under which the script knows them.
        QList<ScriptStep> steps;
    };

    explicit MenuAffair(Entry entry) : m_entry(std::move(entry)) {}

    // The kind's own variables, which the entry adds to the menu that it shares with the other entries.
    virtual QVariantMap entryVariables(const Row<M_Npc>&) const { return {}; }

    // Opens the conversation anew at a step, with the affair's character.
    // The step at which the entry opens, as the shape sets it.
    static ConversationStep openingStep();
    void reopen(ConversationStep step, QVariantMap variables) const;

private:
    // Its own character, as long as the row has not moved on from its first step.
    bool concerns(const M_Npc& npc) const override;
    void meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) const final;

    Entry m_entry;
};

} // namespace liunian
