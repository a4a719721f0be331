// liunian-empty-window: the least that a Qt Quick window can be, for the tour to time the game's launch against.
// It opens a window as large as the game's, or as --size asks, with a plain QML item in it, and notes its first frame
// as the game does: in outLog.txt under XDG_DATA_HOME/liunian.

#include "app/GameView.h"
#include "app/window_size.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("liunian");

    QQuickWindow window;
    // The game's own rule for its first size, or the size given with --size.
    const int height = std::min(1280, QGuiApplication::primaryScreen()->availableSize().height() * 9 / 10);
    const QSize asked = liunian::windowSizeAskedFor(QCoreApplication::arguments());
    window.resize(asked.isEmpty() ? QSize(height * 9 / 16, height) : asked);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { anchors.fill: parent; color: \"#efe6d2\" }", {});
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root)
        return 1;
    root->setParentItem(window.contentItem());

    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/liunian";
            QFile log(folder + "/outLog.txt");
            if (!QDir().mkpath(folder) || !log.open(QIODevice::WriteOnly) ||
                log.write(liunian::GameView::firstFrameNote) < 0)
                QGuiApplication::exit(1);
        },
        Qt::SingleShotConnection);
    window.show();
    return QGuiApplication::exec();
}
