// The game's window. It shows the stage, and knows nothing of what is on it.
#pragma once

#include <QQuickView>

namespace liunian {

class GameView : public QQuickView {
    Q_OBJECT

public:
    explicit GameView(QSize size);
};

} // namespace liunian
