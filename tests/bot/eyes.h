// Stands in for the views: reads every property of every screen when it opens and whenever it changes, and finds fault
// with what a player should never see there.
#pragma once

namespace liunian::bot {

// Starts to watch the screens that have opened since the last look.
void lookAtScreens();

} // namespace liunian::bot
