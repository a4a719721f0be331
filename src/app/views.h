// Finds the QML files that draw screens, and keeps them compiled.
#pragma once

#include <QString>

class QObject;
struct QMetaObject;
class QQmlEngine;

namespace liunian {

// The file named like the screen's class, or like the nearest of its bases. Empty if there is none.
QString viewFileOf(const QObject& screen);
QString viewFileOf(const QMetaObject& screenType);

// Compiles the views of scenes, pages and windows in the background, so that none is slow the first time it opens.
void preloadViews(QQmlEngine& engine);

} // namespace liunian
