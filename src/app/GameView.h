// The game's window. It shows the stage, and knows nothing of what is on it.
#pragma once

#include <QQuickView>
#include <QTimer>
#include <functional>

namespace liunian {

class GameView : public QQuickView {
    Q_OBJECT

public:
    // Logged once the window has been drawn, which is how the launch is timed.
    static constexpr const char* firstFrameNote = "The first frame is on screen";

    // The view of `firstScreen`, the kind of screen that the first frame shows, is read while the window's own is made.
    // `meanwhile` is called while the engine's thread reads the window's view.
    explicit GameView(QSize size, const QMetaObject* firstScreen = nullptr,
                      const std::function<void()>& meanwhile = {});

private:
    // The engine is made before the window, so that its thread begins to read the window's view meanwhile.
    static QQmlEngine* startEngine(const QMetaObject* firstScreen);
    static QUrl rootFile();
    GameView(QQmlEngine* engine, QSize size, const std::function<void()>& meanwhile);

    void afterFirstFrame();

    // Runs out a while after the last frame.
    QTimer m_rest;
};

} // namespace liunian
