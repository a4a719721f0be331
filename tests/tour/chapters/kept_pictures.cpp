// The title's pictures, kept on disk from one launch to the next, are shown from their files only while those hold what
// was written: a file that is damaged, cut short or emptied, or one whose size does not match its pixels, is drawn anew
// and written again, and the title comes all the same. One cut short while it is shown is shown as it was read.
#include "app/GameView.h"
#include "engine/files.h"
#include "tour/Tour.h"
#include "tour/speed.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace liunian {
namespace {

std::map<QString, QByteArray> keptFiles(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (QDirIterator found(folder, {"*.picture"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
        QByteArray& bytes = files[found.next()];
        if (!readFile(found.filePath(), bytes))
            throw Tour::Lost{"cannot read the kept picture " + found.filePath()};
    }
    return files;
}

void write(const QString& file, const QByteArray& bytes)
{
    QFile written(file);
    if (!written.open(QIODevice::WriteOnly) || written.write(bytes) != bytes.size())
        throw Tour::Lost{"cannot write " + file};
}

// The same pixels under a size one row taller, sealed as the game seals them.
QByteArray misnamedSize(const QByteArray& kept)
{
    QByteArrayView payload;
    if (!unseal(kept, 1, payload))
        throw Tour::Lost{"the game keeps a picture that fails its own check"};
    QByteArray bytes = payload.toByteArray();
    qint32 height = 0;
    std::memcpy(&height, bytes.constData() + sizeof height, sizeof height);
    ++height;
    std::memcpy(bytes.data() + sizeof height, &height, sizeof height);
    seal(bytes, 1);
    return bytes;
}

const TourChapter keptPictures("kept-pictures", [](Tour& tour) {
    const QSize windowSize = tour.view().size();
    const QTemporaryDir cache;
    if (!launchToFirstFrame(cache.path(), windowSize))
        throw Tour::Lost{"the game does not start"};
    const std::map<QString, QByteArray> written = keptFiles(cache.path());
    if (written.empty())
        throw Tour::Lost{"the title keeps no picture for the next launch"};
    // The largest, the backdrop.
    const auto& [file, kept] =
        *std::ranges::max_element(written, {}, [](const auto& entry) { return entry.second.size(); });

    const std::pair<const char*, QByteArray> damages[] = {
        {"with a pixel changed",
         QByteArray(kept).replace(kept.size() / 2, 1, QByteArray(1, char(~kept[kept.size() / 2])))},
        {"cut short", kept.first(kept.size() / 2)},
        {"emptied", QByteArray()},
        {"sealed under a taller size", misnamedSize(kept)},
    };
    // Cut short in place, as another program might, while the game shows them.
    const auto cutShort = [&] {
        for (const auto& [keptFile, bytes] : written) {
            if (!QFile::resize(keptFile, bytes.size() / 2))
                throw Tour::Lost{"cannot cut short " + keptFile};
        }
    };
    if (!launchToFirstFrame(cache.path(), windowSize, cutShort))
        throw Tour::Lost{"the game does not live on when its kept pictures are cut short while it shows them"};
    for (const auto& [keptFile, bytes] : written)
        write(keptFile, bytes);

    for (const auto& [damage, bytes] : damages) {
        write(file, bytes);
        if (!launchToFirstFrame(cache.path(), windowSize))
            throw Tour::Lost{QString("the game does not start with a kept picture ") + damage};
        if (keptFiles(cache.path()) != written)
            throw Tour::Lost{QString("a kept picture ") + damage + " is not drawn anew"};
    }
});

} // namespace
} // namespace liunian
