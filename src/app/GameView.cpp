#include "app/GameView.h"

#include "app/App.h"
#include "app/PictureItem.h"
#include "app/RowModel.h"
#include "app/ScreenView.h"
#include "engine/files.h"
#include "engine/log.h"

#include <QQmlEngine>
#include <mutex>

namespace liunian {
namespace {

void registerTypes()
{
    qmlRegisterType<PictureItem>("liunian", 1, 0, "PictureItem");
    qmlRegisterType<RowModel>("liunian", 1, 0, "RowModel");
    qmlRegisterType<ScreenView>("liunian", 1, 0, "ScreenView");
    qmlRegisterSingletonType<App>("liunian", 1, 0, "App", [](QQmlEngine*, QJSEngine*) {
        QQmlEngine::setObjectOwnership(&App::instance(), QQmlEngine::CppOwnership);
        return &App::instance();
    });
}

} // namespace

GameView::GameView(QSize size)
{
    static std::once_flag registered;
    std::call_once(registered, registerTypes);

    engine()->addImportPath(sharePath("qml"));
    engine()->setOutputWarningsToStandardError(false);
    connect(engine(), &QQmlEngine::warnings, this, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            logError(warning.toString());
    });

    setTitle("流年");
    setMinimumSize({270, 480});
    setResizeMode(SizeRootObjectToView);
    resize(size);
    App::instance().setCanvasScale(std::min(size.width() / 1080.0, size.height() / 1920.0));
    setInitialProperties({{"width", size.width()}, {"height", size.height()}});
    setSource(QUrl::fromLocalFile(sharePath("qml/app/Root.qml")));
    for (const QQmlError& error : errors())
        logError(error.toString());
}

} // namespace liunian
