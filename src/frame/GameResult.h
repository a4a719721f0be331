// How the game tells the player what an action came to: Begin(), then one Append() for each line of the toast.
#pragma once

#include "tables/schema/names.h"

namespace liunian::GameResult {

// Replaces the toast on screen with an empty one, unless it is held.
void Begin();
// A held toast gathers the lines of every later step until it has faded.
void Begin(bool hold);
void Append(const QString& text, ResultType type);
// Hides the toast at once.
void End();

// An outcome of a single line.
void Post(const QString& text, ResultType type);

// Takes the lines gathered since Begin() off the toast, for a screen that tells them in a place of its own: each a map
// of its "text" and its "tone".
QVariantList Take();

} // namespace liunian::GameResult
