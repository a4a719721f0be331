// The instructor's questions about the hero's childhood, at eleven, twelve and thirteen. Each answer shapes the hero
// at once; the year's gains are summed up at the end.
#pragma once

#include <QString>

namespace liunian::StartQuestion {

void Start();
// An answer that names no gain changes nothing.
void Select(const QString& name);
void End();

} // namespace liunian::StartQuestion
