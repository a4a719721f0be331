// What the year's draw needs of an event, and the way in which a kind enters the draw. Nearly every event derives from
// DrawnEvent or FightEvent, which hold what they have in common.
#pragma once

#include "dialogue/quest_records.h"
#include "encounters/events/EventMsg.h"

#include <map>
#include <memory>

namespace liunian {

class EventClass {
public:
    virtual ~EventClass() = default;

    // Casts the event and opens its conversation.
    virtual void Init() = 0;
    // The answer's variables go to the running conversation. A message that the event does not know is ignored.
    virtual QuestDialogueInfo ReceiveMsg(const EventMsg& msg) = 0;

    bool isFinish() const { return _isFinish; }

protected:
    void finish() { _isFinish = true; }

private:
    bool _isFinish = false;
};

struct EventFactory {
    // The weight in this year's draw. It is 0 whenever Init() would not find its cast.
    int (*GetPercent)();
    std::shared_ptr<EventClass> (*GetInstance)();
};

// The kinds that the game has a class for.
std::map<Events, EventFactory>& eventKinds();

// Defining one puts a class with a static GetPercent() into the draw: `const EventKind<E_ShaShou> kind(Events::杀手);`
template <class T>
struct EventKind {
    explicit EventKind(Events kind)
    {
        eventKinds()[kind] = {T::GetPercent, []() -> std::shared_ptr<EventClass> { return std::make_shared<T>(); }};
    }
};

} // namespace liunian
