#include "app/views.h"

#include "engine/files.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <future>

namespace liunian {
namespace {

QMap<QString, QString> findFiles()
{
    QMap<QString, QString> byName;
    for (QDirIterator found(sharePath("qml"), {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
        const QFileInfo file = found.nextFileInfo();
        byName.insert(file.baseName(), file.filePath());
    }
    return byName;
}

std::future<QMap<QString, QString>>& filesFoundAhead()
{
    static std::future<QMap<QString, QString>> finding;
    return finding;
}

const QMap<QString, QString>& filesByName()
{
    static const QMap<QString, QString> files = filesFoundAhead().valid() ? filesFoundAhead().get() : findFiles();
    return files;
}

// One at a time: a view that is wanted meanwhile has to wait for all that were asked for before it. The engine keeps
// a file compiled for as long as its component lives. A faulty file is reported when it is shown.
void preloadInTurn(QQmlEngine& engine, QStringList files)
{
    while (!files.isEmpty()) {
        const QUrl file = QUrl::fromLocalFile(files.takeFirst());
        if (auto* view = new QQmlComponent(&engine, file, QQmlComponent::Asynchronous, &engine); view->isLoading()) {
            QObject::connect(
                view, &QQmlComponent::statusChanged, view, [&engine, files] { preloadInTurn(engine, files); },
                Qt::QueuedConnection);
            return;
        }
    }
}

} // namespace

QString viewFileOf(const QObject& screen)
{
    return viewFileOf(*screen.metaObject());
}

QString viewFileOf(const QMetaObject& screenType)
{
    for (const QMetaObject* type = &screenType; type; type = type->superClass()) {
        if (const QString file = filesByName().value(QString(type->className()).section("::", -1)); !file.isEmpty())
            return file;
    }
    return {};
}

void findViewFilesAhead()
{
    filesFoundAhead() = std::async(std::launch::async, findFiles);
}

void readViewAhead(QQmlEngine& engine, const QMetaObject& screenType)
{
    if (const QString file = viewFileOf(screenType); !file.isEmpty())
        new QQmlComponent(&engine, QUrl::fromLocalFile(file), QQmlComponent::Asynchronous, &engine);
}

void preloadViews(QQmlEngine& engine)
{
    QStringList files;
    for (const char* kind : {"Scene.qml", "Page.qml", "Window.qml"})
        files << filesByName().values().filter(kind);
    preloadInTurn(engine, files);
}

} // namespace liunian
