// The game's markup: <color=#rrggbb[aa]>, <size=n>, <b>, and the emphases [em1] to [em7], each with its closing tag.
// They nest, and anything else is plain text.
#pragma once

#include <QString>

namespace liunian {

// The markup as the subset of HTML that Qt draws. Runs of blanks and line breaks are kept.
QString toHtml(const QString& markup);
// Conversations and the dungeon's log size their words on a scale on which an ordinary line measures about 90, twice
// what it does on our panels: their size tags halved, and never below what can still be read.
QString onPanelScale(QString markup);
// What a reader sees of the markup.
QString toPlainText(const QString& markup);

// Makes text that the player typed safe to put into markup: it is shown as typed. The length stays the same, and
// applying it twice does no harm, so a name is escaped once, when it is entered, and stored that way.
QString literal(QString typed);

QString colored(const QString& markup, const QString& color);

} // namespace liunian
