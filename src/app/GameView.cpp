#include "app/GameView.h"

#include "app/App.h"
#include "app/PictureItem.h"
#include "app/pictures.h"
#include "app/views.h"
#include "engine/files.h"
#include "engine/log.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <optional>

namespace liunian {

GameView::GameView(QSize size, const QMetaObject* firstScreen, const std::function<void()>& meanwhile)
{
    engine()->addImportPath(sharePath("qml"));
    engine()->setOutputWarningsToStandardError(false);
    connect(engine(), &QQmlEngine::warnings, this, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            logError(warning.toString());
    });
    connect(this, &QQuickWindow::afterAnimating, &PictureItem::drawWaiting);
    connect(this, &QQuickWindow::frameSwapped, this, &GameView::afterFirstFrame, Qt::SingleShotConnection);
    keepPicturesOnDisk(true);

    setTitle("流年");
    setMinimumSize({270, 480});
    setResizeMode(SizeRootObjectToView);
    resize(size);
    App::instance().setCanvasScale(std::min(size.width() / 1080.0, size.height() / 1920.0));
    setInitialProperties({{"width", size.width()}, {"height", size.height()}});
    const QUrl root = QUrl::fromLocalFile(sharePath("qml/app/Root.qml"));
    std::optional<QQmlComponent> rootTypes;
    if (firstScreen) {
        // The root's types first, so that the first screen's are read while the root is made and the design data
        // awaited, rather than after. Both are read on the engine's own thread, and this one waits for the root's
        // after doing what it can meanwhile.
        rootTypes.emplace(engine(), root, QQmlComponent::Asynchronous);
        readViewAhead(*engine(), *firstScreen);
    }
    if (meanwhile)
        meanwhile();
    setSource(root);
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
