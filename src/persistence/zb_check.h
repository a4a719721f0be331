// Screens the names that the player types for heroes, arts and engravings.
#pragma once

#include <QString>

namespace liunian::zb_check {

// True when the name contains a banned word, compared exactly, or the masking character "*".
bool isBan(const QString& name);

} // namespace liunian::zb_check
