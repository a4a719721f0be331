// Builds the views of the pages that are slow to build the first time, while the player looks at another page, so that
// each shows at once when it first opens.
#pragma once

class QQmlEngine;
class QQuickWindow;
class QSizeF;

namespace liunian {

// After the next frame, builds one at a time, in the time that frames leave, what the window lacks of the main scene's
// pages, at that size. Called again while at work, it only takes the new size.
void buildPagesAhead(QQuickWindow& window, QQmlEngine& engine, QSizeF size);

} // namespace liunian
