/*
 * Claims the data folder, then either plays or shows a notice that a game is already running on
 * it. The order of the launch is set in play: what the title needs comes first, then the window,
 * and the rest waits until a frame has been swapped. The services are reset after play has
 * returned, when its view and its sound are already gone.
 */
#include "app/GameView.h"
#include "app/RealTime.h"
#include "app/Sound.h"
#include "app/pictures.h"
#include "app/tuning.h"
#include "app/views.h"
#include "app/window_size.h"
#include "engine/Clock.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/service.h"
#include "screens/shell/StartLayer.h"
#include "screens/shell/launch.h"
#include "shell/Ads.h"
#include "shell/DeveloperDoor.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QScreen>

using namespace liunian;

namespace {

// A phone's shape on a desktop; on a screen narrower than that, as wide as the screen, and the canvas grows taller. Or
// the size given with --size.
QSize initialSize()
{
    if (const QSize asked = windowSizeAskedFor(QCoreApplication::arguments()); !asked.isEmpty())
        return asked;
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    const int height = std::min(1280, available.height() * 9 / 10);
    // With 1920 by 1040 available, the height is 936 and the width 526. With 600 by 1600, the
    // height is 1280, and the width is held to 600 instead of 720.
    return {std::min(height * 9 / 16, available.width()), height};
}

// One running game per data folder: a second window says so, and closes.
int refuseSecondRun()
{
    qWarning("liunian is already running on the same saves");
    QQmlEngine engine;
    // Qt.quit() only makes the engine emit its signal; this connection is what ends the event
    // loop.
    QObject::connect(&engine, &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit);
    QQmlComponent window(&engine);
    window.setData(R"(import QtQuick
Window {
    width: 420; height: 220; visible: true; color: "#efe6d2"; title: "流年"
    Text {
        anchors.centerIn: parent; width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
        color: "#2d3b3f"; font.pixelSize: 20
        text: "流年已经开着。\n同一份存档只能由一个窗口使用，\n这个窗口即将关闭。"
    }
    MouseArea { anchors.fill: parent; onClicked: Qt.quit() }
    Timer { interval: 4000; running: true; onTriggered: Qt.quit() }
})",
                   QUrl());
    // Null if the QML cannot be made: there is then no window to wait for, and the loop is not
    // entered.
    const std::unique_ptr<QObject> shown(window.create());
    if (shown)
        QGuiApplication::exec();
    return 1;
}

int play()
{
    const RealTime realTime;
    Sound sound;
#ifdef LIUNIAN_DEVELOPER
    DeveloperDoor::unlock();
#endif
    findViewFilesAhead();
    readDesignDataAhead();
    GameView view(initialSize(), &StartLayer::staticMetaObject, openTitleFaces);
    launchTitle();
    Clock::advance(0); // The very first frame shows the title.

    if (view.status() != QQuickView::Ready)
        return 1;
    // What the title does not need waits for it.
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&view] {
            readDesignDataBehind();
            shareBrushFaces();
            addNumerals();
            readConversations();
            view.setIcon(QPixmap::fromImage(drawPicture({"Ui/icon", {128, 128}})));
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QObject::connect(&view, &QWindow::activeChanged, &view, [&view] { Ads::setFocus(view.isActive()); });
    // Queued, since a render thread may emit the signal. Connected second, so the sound wakes
    // after the work above is done.
    QObject::connect(&view, &QQuickWindow::frameSwapped, &sound, &Sound::wake,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Shown only after the connections are made, so that they cannot miss the first frame.
    view.show();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    // QStandardPaths builds folders such as the picture cache's from this name, so it is set
    // before they are asked for.
    QGuiApplication::setApplicationName("liunian");
    QGuiApplication::setDesktopFileName("liunian");
    tuneProcess();
    seedRandom(QRandomGenerator::system()->generate64());

    const int status = claimDataFolder() ? play() : refuseSecondRun();
    resetServices();
    return status;
}
