// Prints how fast the game starts and opens its pages, what memory it holds, and whether it rests. All of it runs on
// real time, and none of it fails the tour: the figures depend on the machine and on the build.
#pragma once

#include <QSize>

namespace liunian {

// Starts the game's own program afresh, with an empty and with a filled QML cache.
void printLaunchTimes();

// Plays in this process, which must have shown nothing yet: earlier work would warm its caches and count as its memory.
void printLateLifeFigures(QSize windowSize);

} // namespace liunian
