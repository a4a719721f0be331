// Prints how fast the game starts and opens its pages, how long a frame of a great fight holds the main thread, what
// memory it holds and who holds it, and whether it rests. All of it runs on real time, and none of it fails the tour:
// the figures depend on the machine and on the build.
#pragma once

#include <QSize>
#include <QString>

#include <functional>

namespace liunian {

// Starts the game's own program afresh, with empty and with filled caches (of QML and of the title's pictures), and an
// empty Qt Quick window of the same size to compare it with, the two in turn, both with a window of that size.
void printLaunchTimes(QSize windowSize);

// Starts the game's own program afresh, keeping its caches in that folder, with a window of that size, and ends it once
// it notes its first frame, or a moment after `meanwhile`, if given, is done then. False, and logged, if it never gets
// there, if it does not live through that moment, or if it reports a fault of its memory or of undefined behaviour.
bool launchToFirstFrame(const QString& cacheFolder, QSize windowSize, const std::function<void()>& meanwhile = {});

// Plays in this process, with the renderer that the platform gives it (GL under a virtual display, if so asked), which
// must have shown nothing yet: earlier work would warm its caches and count as its memory.
void printLateLifeFigures(QSize windowSize);

} // namespace liunian
