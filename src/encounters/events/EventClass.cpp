#include "encounters/events/EventClass.h"

#include "engine/log.h"

namespace liunian {

int EventClass::GetPercent()
{
    _isCast = cast();
    if (!_isCast)
        return 0;
    const int found = weight();
    if (found <= 0)
        logError("An event with a cast weighs " + QString::number(found) + ": " + script().conversations.value(0));
    return std::max(found, 0);
}

bool EventClass::Init()
{
    if (!_isCast && GetPercent() == 0)
        return false;
    _isCast = false;
    stage();
    return true;
}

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
