// The bot's memory of its last steps, which it tells when the game fails, even by crashing.
#pragma once

#include <QString>

namespace liunian::bot {

// What a report opens with: the life that is being played, and the command that leads there again.
void setReportHeading(const QString& heading);
// Prints every step as it is taken.
void traceSteps();
void noteStep(const QString& step);

// Has crashes, and a single step that never returns, reported like any other fault.
void watchForCrashes();
// Reports the fault with the last steps, and ends the program.
[[noreturn]] void fail(const QString& fault);

} // namespace liunian::bot
