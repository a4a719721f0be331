// Finds the QML files that draw screens, and keeps them compiled.
#pragma once

#include <QString>

class QObject;
struct QMetaObject;
class QQmlEngine;

namespace liunian {

// Lists the views on a thread of their own, while the window is being made: the first screen would otherwise wait for
// the whole folder to be read. Before any view is looked up.
void findViewFilesAhead();
// The file named like the screen's class, or like the nearest of its bases. Empty if there is none.
QString viewFileOf(const QObject& screen);
QString viewFileOf(const QMetaObject& screenType);

// Begins to read a screen's view in the background; it is then kept, like those compiled after the first frame.
void readViewAhead(QQmlEngine& engine, const QMetaObject& screenType);
// Compiles the views of scenes, pages and windows in the background, so that none is slow the first time it opens.
void preloadViews(QQmlEngine& engine);

} // namespace liunian
