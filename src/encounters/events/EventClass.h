// What the year's draw needs of an event, and the way in which a kind enters the draw. Nearly every event derives from
// DrawnEvent or FightEvent, which hold what they have in common.
//
// A kind finds its cast once: `cast()` looks for the people and things that it would be staged with and keeps them in
// the object, `weight()` weighs what it found, and `stage()` opens the event with it. So an event that cannot be cast
// weighs nothing, and one that is drawn is staged with what its weight was counted from.
#pragma once

#include "dialogue/quest_records.h"
#include "encounters/events/EventMsg.h"
#include "engine/Registry.h"

#include <memory>

namespace liunian {

class EventClass {
public:
    virtual ~EventClass() = default;

    // The weight in this year's draw: 0 exactly when the kind finds no cast.
    int GetPercent();
    // Opens the event with the cast that GetPercent() found. False, with nothing opened, for a kind without a cast.
    bool Init();
    // The answer's variables go to the running conversation. A message that the event does not know is ignored.
    virtual QuestDialogueInfo ReceiveMsg(const EventMsg& msg) = 0;

    bool isFinish() const { return _isFinish; }

    // The conversations, message keys and steps that the kind's scripts may count on.
    virtual KindScript script() const = 0;

protected:
    // Finds and keeps the cast. False if there is none this year.
    virtual bool cast() = 0;
    // The weight of the cast found, above 0.
    virtual int weight() const = 0;
    virtual void stage() = 0;

    void finish() { _isFinish = true; }

private:
    bool _isCast = false;
    bool _isFinish = false;
};

// The kinds of the draw.
Registry<Events, EventClass>& eventKinds();
// Events that the year brings by itself, and never draws.
Registry<QString, EventClass>& undrawnEvents();

// Defining one puts a class into the draw: `const EventKind<E_ShaShou> kind(Events::杀手);`
template <class T>
struct EventKind {
    explicit EventKind(Events kind)
    {
        registerKind(eventKinds(), kind, []() -> std::shared_ptr<EventClass> { return std::make_shared<T>(); });
    }
};

// The same for one that the year brings by itself: `const UndrawnEventKind<E_ZhanDouTutor> kind("ZhanDouTutor");`
template <class T>
struct UndrawnEventKind {
    explicit UndrawnEventKind(const QString& name)
    {
        registerKind(undrawnEvents(), name, []() -> std::shared_ptr<EventClass> { return std::make_shared<T>(); });
    }
};

} // namespace liunian
