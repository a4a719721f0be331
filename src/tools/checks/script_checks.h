// Scripts and the kinds behind them name each other by plain texts: the keys of messages and the numbers of steps.
#pragma once

#include <QStringList>

namespace liunian {

// Loads the conversations of the folder and returns a line for each fault, with its file and line where it has one:
// a key that a script sends and no kind answers, a branch for a step that no kind sets, a step that a kind sets and
// its conversation has no branch for, a step that a script takes by its number outside a conversation in steps, and a
// conversation that a kind names and nobody wrote.
QStringList checkScriptsAgainstKinds(const QString& conversationsFolder);

} // namespace liunian
