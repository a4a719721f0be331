// Scripts and the kinds behind them name each other by plain texts: the keys of messages and the numbers of steps.
#pragma once

#include "engine/Registry.h"

#include <QStringList>
#include <map>
#include <set>

namespace liunian {

// Loads the conversations of the folder and returns a line for each fault, with its file and line where it has one:
// a key that a script sends and no kind answers, a branch for a step that no kind sets, a step that a kind sets and
// its conversation has no branch for, a step that a script takes by its number outside a conversation in steps, and a
// conversation that a kind names and nobody wrote, a step that a kind declares and nothing in its file sets, and a
// step that a file sets and no kind there declares.
QStringList checkScriptsAgainstKinds(const QString& conversationsFolder);

// A line of the sources under the folder that gives a conversation its step otherwise than through `engine/Steps.h`,
// which the check of the steps set could not read.
QStringList checkStepWrites(const QString& sourceFolder);

// A line for each step that a kind declares and nothing in the file that declares it sets, nor the kind's shape from
// its data, and for each step that a file sets and no kind declared in it declares. `sites` are the steps that each
// file sets, as `stepsSetByFile()` has them.
// A line for each key that a kind declares twice, in its table, its shape's keys or among those that the game sends:
// a table answers a key by its first entry, so the second would never be heard.
QStringList checkKeysDeclaredOnce(const QList<DeclaredKind>& kinds);

QStringList checkStepsSet(const QList<DeclaredKind>& kinds, const std::map<QString, std::set<int>>& sites);

} // namespace liunian
