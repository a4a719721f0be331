// What a scene's words and a district's name say of a place, held against the ground it is drawn on.
#pragma once

#include <QStringList>

namespace liunian {

// One line for each scene of the folder's conversations whose narration names a place, or the night, that its picture
// does not show. A scene runs from the line that shows its picture to the next such line, or to the end of the
// statement of the file that holds it.
QStringList scenesAgainstTheirWords(const QString& conversationsFolder);

// One line for each district whose name says a kind of place that its ground is not.
QStringList districtsAgainstTheirNames();

} // namespace liunian
