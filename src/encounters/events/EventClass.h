// What the year's draw needs of an event, and the way in which a kind enters the draw. Nearly every event derives from
// DrawnEvent or FightEvent, which hold what they have in common. Like every drawn kind, an event is cast once
// (encounters/casting.h), and `stage()` opens it with that cast.
#pragma once

#include "encounters/casting.h"
#include "encounters/events/EventMsg.h"
#include "engine/Registry.h"
#include "frame/quest_records.h"
#include "tables/schema/names.h"

#include <memory>

namespace liunian {

class EventClass : public Casting {
public:
    // The weight in this year's draw: 0 exactly when the kind finds no cast.
    int GetPercent();
    // Opens the event with the cast that GetPercent() found. False, with nothing opened, for a kind without a cast.
    bool Init();
    // The answer's variables go to the running conversation. A message that the event does not know is ignored.
    virtual QuestDialogueInfo ReceiveMsg(const EventMsg& msg) = 0;

    bool isFinish() const { return m_isFinish; }

    // The conversations, message keys and steps that the kind's scripts may count on.
    virtual KindScript script() const = 0;

protected:
    virtual void stage() = 0;

    void finish() { m_isFinish = true; }

private:
    bool m_isFinish = false;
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
