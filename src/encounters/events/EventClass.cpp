/*
 * Casts an event and opens it with that cast, and holds the two registries in which event kinds
 * are entered.
 */
#include "encounters/events/EventClass.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

int EventClass::GetPercent()
{
    return weighCast("The event of " + script().conversations.value(0));
}

bool EventClass::Init()
{
    if (!takeCast("The event of " + script().conversations.value(0)))
        return false;
    stage();
    return true;
}

// A local static is built at the first call, so kinds defined as globals in other files can
// register in whatever order those start.
Registry<Events, EventClass>& eventKinds()
{
    static Registry<Events, EventClass> kinds("event", [](Events kind) { return enumName(kind); });
    return kinds;
}

Registry<QString, EventClass>& undrawnEvents()
{
    static Registry<QString, EventClass> kinds("event", [](const QString& name) { return name; });
    return kinds;
}

} // namespace liunian
