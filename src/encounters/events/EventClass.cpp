#include "encounters/events/EventClass.h"

namespace liunian {

std::map<Events, EventFactory>& eventKinds()
{
    static std::map<Events, EventFactory> kinds;
    return kinds;
}

} // namespace liunian
