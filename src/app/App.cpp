/*
 * Gives QML the program's one App object, passes its requests for markup, shaders and the button
 * sound on to plain functions, and signals a changed canvas scale, at which every DrawnItem fits
 * its texture anew.
 */
#include "app/App.h"

#include "engine/files.h"
#include "engine/rich_text.h"
#include "frame/sound.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

App& App::instance()
{
    static App app;
    return app;
}

App* App::create(QQmlEngine*, QJSEngine*)
{
    // The object is a static, so the engine must not delete it.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void App::setCanvasScale(qreal scale)
{
    if (!qFuzzyCompare(std::exchange(m_canvasScale, scale), scale))
        emit canvasScaleChanged();
}

QString App::toHtml(const QString& markup) const
{
    return liunian::toHtml(markup);
}

QString App::toPlainText(const QString& markup) const
{
    return liunian::toPlainText(markup);
}

QUrl App::shader(const QString& name) const
{
    return QUrl::fromLocalFile(sharePath("shaders/" + name + ".qsb"));
}

void App::playButton() const
{
    Play(SE::Button);
}

} // namespace liunian
