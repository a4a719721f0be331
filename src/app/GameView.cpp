#include "app/GameView.h"

#include "app/App.h"
#include "app/PictureItem.h"
#include "app/pictures.h"
#include "app/tuning.h"
#include "app/views.h"
#include "engine/files.h"
#include "engine/log.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace liunian {

QQmlEngine* GameView::startEngine(const QMetaObject* firstScreen)
{
    auto* engine = new QQmlEngine;
    engine->addImportPath(sharePath("qml"));
    engine->setOutputWarningsToStandardError(false);
    connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            logError(warning.toString());
    });
    if (firstScreen) {
        // The root's types first, then the first screen's: the engine's own thread reads both while this one makes
        // the window and awaits the design data. Both are kept with the engine.
        new QQmlComponent(engine, rootFile(), QQmlComponent::Asynchronous, engine);
        readViewAhead(*engine, *firstScreen);
    }
    return engine;
}

QUrl GameView::rootFile()
{
    return QUrl::fromLocalFile(sharePath("qml/app/Root.qml"));
}

GameView::GameView(QSize size, const QMetaObject* firstScreen, const std::function<void()>& meanwhile)
    : GameView(startEngine(firstScreen), size, meanwhile)
{
}

GameView::GameView(QQmlEngine* engine, QSize size, const std::function<void()>& meanwhile) : QQuickView(engine, nullptr)
{
    engine->setParent(this);
    connect(this, &QQuickWindow::afterAnimating, &PictureItem::drawWaiting);
    connect(this, &QQuickWindow::frameSwapped, this, &GameView::afterFirstFrame, Qt::SingleShotConnection);
    keepPicturesOnDisk(true);
    // Scenes, pages and pictures that have gone leave their memory spread through the heaps, which keep it.
    constexpr int restMilliseconds = 1000;
    m_rest.setSingleShot(true);
    m_rest.setInterval(restMilliseconds);
    connect(this, &QQuickWindow::frameSwapped, &m_rest, qOverload<>(&QTimer::start));
    connect(&m_rest, &QTimer::timeout, this, &returnFreedMemory);

    setTitle("流年");
    setMinimumSize({270, 480});
    setResizeMode(SizeRootObjectToView);
    resize(size);
    App::instance().setCanvasScale(std::min(size.width() / 1080.0, size.height() / 1920.0));
    setInitialProperties({{"width", size.width()}, {"height", size.height()}});
    if (meanwhile)
        meanwhile();
    setSource(rootFile());
    for (const QQmlError& error : errors())
        logError(error.toString());
}

void GameView::afterFirstFrame()
{
    logInfo(firstFrameNote);
    keepPicturesOnDisk(false);
    preloadViews(*engine());
}

} // namespace liunian
