#include "app/views.h"

#include "engine/files.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <dirent.h>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>

namespace liunian {
namespace {

// Adds the files under the folder whose names end in ".qml", by their names up to the first dot, in the order in which
// the folder lists them, a subfolder's files where the subfolder is listed: where two share a name, the one found later
// is kept. In a build tree the folder is the sources', so most files are no view, and each is judged by the name and
// the type that the listing gives before anything more is asked of it. Hidden files and folders are passed over, and
// linked folders are not followed.
void findFilesIn(const QByteArray& folder, QMap<QString, QString>& byName)
{
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return;
    const auto closing = qScopeGuard([listing] { ::closedir(listing); });
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with('.'))
            continue;
        const auto typeOf = [&](int flags) {
            struct stat about {};
            return ::fstatat(::dirfd(listing), entry->d_name, &about, flags) == 0 ? about.st_mode & S_IFMT : 0;
        };
        mode_t type = 0;
        switch (entry->d_type) {
        case DT_DIR: type = S_IFDIR; break;
        case DT_REG: type = S_IFREG; break;
        case DT_LNK: type = S_IFLNK; break;
        case DT_UNKNOWN: type = typeOf(AT_SYMLINK_NOFOLLOW); break;
        default: continue;
        }
        if (type == S_IFDIR) {
            findFilesIn(folder + '/' + entry->d_name, byName);
            continue;
        }
        if (!name.ends_with(".qml"))
            continue;
        if (type == S_IFLNK)
            type = typeOf(0);
        if (type == S_IFREG)
            byName.insert(QFile::decodeName(QByteArray(entry->d_name, qsizetype(name.find('.')))),
                          QFile::decodeName(folder + '/' + entry->d_name));
    }
}

QMap<QString, QString> findFiles()
{
    QMap<QString, QString> byName;
    findFilesIn(QFile::encodeName(sharePath("qml")), byName);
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
