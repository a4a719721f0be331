// Screens the names that the player types for heroes, arts and engravings.
#pragma once

#include <QString>

namespace liunian::zb_check {

// True when the name contains a banned word, compared exactly, the masking character "*", a character that is no
// visible text (a control, a direction override, half a character, one for private use), a mark that does not make
// one letter with the letter before it, a picture or sign such as an emoji, or nothing visible at all.
bool isBan(const QString& name);

} // namespace liunian::zb_check
