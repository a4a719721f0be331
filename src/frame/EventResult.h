// The result toast of an event or affair. It remembers its bad lines, to list them again if an advert takes them back.
#pragma once

#include "tables/schema/names.h"

namespace liunian::EventResult {

// Opens a new toast and forgets the lines kept so far.
void Begin();
// Shows a line, and keeps it if it is bad.
void Append(const QString& text, ResultType type);
// Lists the kept lines as undone. Without any, it shows nothing.
void Cancel();

} // namespace liunian::EventResult
