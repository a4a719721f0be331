// The version of the stored data, and the upgrade of global keys that an older version wrote.
#pragma once

#include <QString>

namespace liunian::Version {

inline constexpr int currentVersion = 13;

// The version as the player sees it, such as "1.0.6".
QString Code();

// Brings the global keys up to date. The start screen calls it each time it opens.
void Check();

} // namespace liunian::Version
