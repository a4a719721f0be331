// Scripts and the kinds behind them name each other by plain texts: the keys of messages and the numbers of steps.
#pragma once

#include "engine/Registry.h"

#include <QSet>
#include <QStringList>
#include <map>
#include <set>

namespace liunian {

// Loads the conversations of the folder and returns a line for each fault, with its file and line where it has one:
// a key that a script sends and no kind answers, a key that a kind answers and no script sends, a key that a kind
// declares twice, a branch for a step that no kind sets, a step that a kind sets and its conversation has no branch
// for, a step that a script takes by its number outside a conversation in steps, a conversation that a kind names and
// nobody wrote, a step that a kind declares and nothing in its file sets, and a step that a file sets and no kind
// there declares. The lines of the kinds' keys are read from the game's sources in `sourcesFolder` (src/).
QStringList checkScriptsAgainstKinds(const QString& conversationsFolder, const QString& sourcesFolder);

// A line of the sources under the folder that gives a conversation its step otherwise than through `engine/Steps.h`,
// which the check of the steps set could not read, or that compares a row's step with a bare number.
QStringList checkStepWrites(const QString& sourceFolder);

// The titles that the scripts named in a failed load's faults may hold, whose conversations are not missing but unread.
QSet<QString> titlesInUnreadScripts(const QString& conversationsFolder, const QString& loadFaults);

// A line for each key that a kind declares twice, in its table, its shape's keys or among those that the game sends:
// a table answers a key by its first entry, so the second would never be heard. The line of the second entry is read
// from the sources in `sourcesFolder`, if one is given.
QStringList checkKeysDeclaredOnce(const QList<DeclaredKind>& kinds, const QString& sourcesFolder = {});

// A line for each step that a kind declares and nothing in the file that declares it sets, nor the kind's shape from
// its data, and for each step that a file sets and no kind declared in it declares. `sites` are the steps that each
// file sets, each with the first line that sets it, as `stepsSetByFile()` has them.
QStringList checkStepsSet(const QList<DeclaredKind>& kinds, const std::map<QString, std::map<int, int>>& sites);

} // namespace liunian
