// An event in which one choice means a fight. The conversation goes on at step "success" after a win and at
// "failure" after a defeat; a class says what each of the two comes to.
#pragma once

#include "encounters/events/DrawnEvent.h"
#include "encounters/stakes.h"
#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

class FightEvent : public DrawnEvent {
protected:
    static constexpr int Success = 1;
    static constexpr int Failure = 2;

    struct Fight {
        QString choice;    // The key of the choice that starts it.
        QString returnKey; // What the battle sends back; `choice` + "战斗" if left empty.
    };

    // The keys of the conversation's other choices are the kind's `keys()`.
    FightEvent(QString conversation, Fight fight);

    // Whom the hero fights, and whose defeat the result names: the speaker, unless the class has another in mind.
    virtual Row<M_Npc> foe() const { return speaker(); }
    // Single combat with the foe, unless the class has another fight in mind.
    virtual void startFight(const QString& returnKey);
    // Whom that fight is against, as the name card tells it at the opening, and how many companions may come.
    virtual Rows<M_Npc> foes() const { return {foe()}; }
    virtual int companionPlaces() const { return 0; }
    std::optional<OfferedFight> offeredFight() const override;
    // Both find the result open, with who beat whom as its first line.
    virtual void win(Outcome&) {}
    virtual void lose(Outcome& outcome) = 0;
    // When a defeat offers the advert.
    virtual Outcome::Undo undoRule() const { return Outcome::Undo::AfterLoss; }

private:
    void beginFight() { startFight(m_fight.returnKey); }
    void settleFight(const EventMsg& msg);

    Fight m_fight;
};

} // namespace liunian
