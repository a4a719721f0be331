// Plays the player's part in a conversation, and reads the result toast. A step that cannot be taken is a logged error.
#pragma once

#include <QStringList>

namespace liunian::talk {

// Taps through lines until a choice is due or the conversation has ended; returns them as plain text.
QString listen();
// Listens, then takes the first choice that contains the words.
void choose(const QString& words);
// Listens, and returns the choices as plain text.
QStringList choices();
// Goes on until no conversation is left, always taking the last choice.
void leave();

// The lines of the result toast as plain text.
QString results();

} // namespace liunian::talk
