#include "app/pictures.h"

#include "engine/files.h"
#include "engine/log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSemaphore>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QThreadPool>
#include <future>
#include <list>
#include <span>

namespace liunian {
namespace {

// Of the pictures that nothing shows any longer: a backdrop or two.
constexpr qsizetype cacheBytes = 2 << 20;
constexpr quint32 formatVersionOfKept = 1;
// Ahead of the pictures for which no frame is waiting.
constexpr int awaitedPriority = 1;
// Below the spans that Qt's painter hands to the same pool from the game's thread, which waits for them: a frame would
// otherwise wait for every picture asked for before it.
constexpr int backgroundPriority = -1;

QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRectF placeOf(QSizeF drawing, const PictureRequest& request)
{
    const QSizeF frame = request.size;
    if (request.fit == PictureRequest::Fit::Stretch)
        return {QPointF(), frame};
    const bool crops = request.fit == PictureRequest::Fit::Crop;
    const QSizeF size = drawing.scaled(frame, crops ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QSizeF spare = frame - size;
    return {QPointF(spare.width() * (crops ? request.pan : 0.5), spare.height() / 2), size};
}

void drawFile(QImage& image, const QString& path, const PictureRequest& request, QStringList& unreadable)
{
    const QString file = sharePath("art/" + path + ".svg");
    QSvgRenderer drawing;
    if (QFile::exists(file) && drawing.load(file)) {
        QPainter painter(&image);
        drawing.render(&painter, placeOf(drawing.defaultSize(), request));
    } else {
        unreadable << file;
    }
}

void reportOnce(const QStringList& unreadable)
{
    static QSet<QString> reported;
    for (const QString& file : unreadable) {
        if (!reported.contains(file))
            logError("Cannot read the picture " + file);
        reported.insert(file);
    }
}

void multiply(QImage& image, quint32 rgba)
{
    const auto channel = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xff); };
    const QRgb by = qPremultiply(qRgba(channel(24), channel(16), channel(8), channel(0)));
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
                      qAlpha(pixel) * qAlpha(by) / 255);
    }
}

void cutToCircle(QImage& image)
{
    QPainterPath corners;
    corners.addRect(image.rect());
    corners.addEllipse(image.rect());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

QImage draw(const PictureRequest& request, QStringList& unreadable)
{
    QImage image = blankImage(request.size);
    for (const QString& layer : request.path.split('|', Qt::SkipEmptyParts)) {
        if (!layer.contains('~')) {
            drawFile(image, layer, request, unreadable);
            continue;
        }
        QImage tinted = blankImage(request.size);
        drawFile(tinted, layer.section('~', 0, 0), request, unreadable);
        multiply(tinted, layer.section('~', 1).toUInt(nullptr, 16));
        QPainter(&image).drawImage(0, 0, tinted);
    }
    if (request.isRound)
        cutToCircle(image);
    return image;
}

QString keyOf(const PictureRequest& request)
{
    return request.path + QString::asprintf(" %d %d %d %g %d", request.size.width(), request.size.height(),
                                            static_cast<int>(request.fit), request.pan, request.isRound);
}

// The pictures drawn last, for the next request of the same. One that an item still shows costs nothing more to keep,
// and is kept for as long as it is shown, so that a page that asks for it again shares it rather than drawing a copy.
// Only those that nothing else holds count against the budget, and the one asked for longest ago goes first.
class RecentPictures {
public:
    const QImage* find(const QString& key)
    {
        const auto found = m_byKey.find(key);
        if (found == m_byKey.end())
            return nullptr;
        m_newestFirst.splice(m_newestFirst.begin(), m_newestFirst, found.value());
        return &found.value()->image;
    }

    void insert(const QString& key, const QImage& image)
    {
        if (const auto found = m_byKey.find(key); found != m_byKey.end()) {
            m_newestFirst.erase(found.value());
            m_byKey.erase(found);
        }
        m_newestFirst.push_front({key, image});
        m_byKey.insert(key, m_newestFirst.begin());
        keepWithinBudget();
    }

    std::vector<QImage> all() const
    {
        std::vector<QImage> images;
        for (const Entry& entry : m_newestFirst)
            images.push_back(entry.image);
        return images;
    }

private:
    struct Entry {
        QString key;
        QImage image;
    };

    static bool isUnshown(const Entry& entry) { return entry.image.isDetached(); }

    void keepWithinBudget()
    {
        qsizetype unshown = 0;
        for (const Entry& entry : m_newestFirst)
            unshown += isUnshown(entry) ? entry.image.sizeInBytes() : 0;
        for (auto entry = m_newestFirst.end(); unshown > cacheBytes && entry != m_newestFirst.begin();) {
            if (!isUnshown(*--entry))
                continue;
            unshown -= entry->image.sizeInBytes();
            m_byKey.remove(entry->key);
            entry = m_newestFirst.erase(entry);
        }
    }

    std::list<Entry> m_newestFirst;
    QHash<QString, std::list<Entry>::iterator> m_byKey;
};

RecentPictures& cache()
{
    static RecentPictures recent;
    return recent;
}

void keep(const QString& key, const QImage& image, const QStringList& unreadable)
{
    reportOnce(unreadable);
    cache().insert(key, image);
}

// A picture kept on disk, or nothing if it is missing or damaged. The file is read whole, and the picture stands on the
// bytes read: a file that something else cuts short or writes over while the picture is shown leaves it as it was read.
// Drawing on such a picture copies it first, and the last copy to go frees the bytes, on whichever thread it goes.
QImage readKept(const QString& file)
{
    auto bytes = std::make_unique<QByteArray>();
    if (!readFile(file, *bytes) || bytes->isEmpty())
        return {};
    QByteArrayView payload;
    struct {
        qint32 width = 0;
        qint32 height = 0;
    } size;
    if (!unseal(*bytes, formatVersionOfKept, payload) || payload.size() < qsizetype(sizeof size))
        return {};
    std::memcpy(&size, payload.data(), sizeof size);
    constexpr qint32 widest = 1 << 14;
    if (size.width <= 0 || size.height <= 0 || size.width > widest || size.height > widest ||
        payload.size() != qsizetype(sizeof size) + qsizetype(size.width) * size.height * qsizetype(sizeof(QRgb)))
        return {};
    QImage image(
        reinterpret_cast<const uchar*>(payload.data() + sizeof size), size.width, size.height,
        qsizetype(size.width) * qsizetype(sizeof(QRgb)), QImage::Format_ARGB32_Premultiplied,
        [](void* read) { delete static_cast<QByteArray*>(read); }, bytes.get());
    if (!image.isNull())
        bytes.release();
    return image;
}

// The pictures of the first frame, kept on disk from one launch to the next. A file's name tells the request and the
// drawings that it was made from, so that a drawing that changes is drawn anew.
struct DiskPictures {
    bool isOn = false;
    QSet<QString> used;
    // All that the folder holds, read on a thread of their own from the moment that they are turned on, while the
    // window is being made: those of the last launch's first frame, which is most likely this one's too.
    std::future<std::map<QString, QImage>> readingAhead;
    std::map<QString, QImage> readAhead;

    static QString folder() { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/pictures"; }

    static QString fileOf(const PictureRequest& request)
    {
        QByteArray source = keyOf(request).toUtf8();
        for (const QString& layer : request.path.split('|', Qt::SkipEmptyParts)) {
            const QFileInfo file(sharePath("art/" + layer.section('~', 0, 0) + ".svg"));
            source +=
                QByteArray::number(file.size()) + ' ' + QByteArray::number(file.lastModified().toMSecsSinceEpoch());
        }
        return folder() + '/' + QCryptographicHash::hash(source, QCryptographicHash::Sha1).toHex() + ".picture";
    }

    // By the ending of their names: a pattern of names would be compiled for each listing.
    static QStringList filesIn(const QString& folder)
    {
        QStringList files;
        for (QDirIterator found(folder, QDir::Files); found.hasNext();) {
            if (const QString file = found.next(); file.endsWith(".picture"))
                files << file;
        }
        return files;
    }

    static std::map<QString, QImage> readAll(const QString& folder)
    {
        std::map<QString, QImage> images;
        for (const QString& file : filesIn(folder)) {
            if (QImage image = readKept(file); !image.isNull())
                images.emplace(file, std::move(image));
        }
        return images;
    }

    void readAllAhead() { readingAhead = std::async(std::launch::async, readAll, folder()); }

    QImage read(const QString& file)
    {
        if (readingAhead.valid())
            readAhead = readingAhead.get();
        auto found = readAhead.extract(file);
        QImage image = found ? std::move(found.mapped()) : readKept(file);
        if (!image.isNull())
            used.insert(file);
        return image;
    }

    // At once, for a launch may be cut short right after its first frame. A file that a crash leaves half written fails
    // its checksum, and the picture is drawn again.
    void write(const QString& file, const QImage& image)
    {
        used.insert(file);
        const qint32 size[] = {image.width(), image.height()};
        QByteArray bytes(reinterpret_cast<const char*>(size), sizeof size);
        bytes.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        seal(bytes, formatVersionOfKept);
        QFile written(file + ".new");
        if (QDir().mkpath(folder()) && written.open(QIODevice::WriteOnly) && written.write(bytes) == bytes.size()) {
            written.close();
            QFile::remove(file);
            written.rename(file);
        }
    }

    // Those of another size of window, or of drawings since changed.
    void forgetUnused()
    {
        if (readingAhead.valid())
            readingAhead.get();
        readAhead.clear();
        for (const QString& file : filesIn(folder())) {
            if (!used.contains(file))
                QFile::remove(file);
        }
    }
};

DiskPictures& diskPictures()
{
    static DiskPictures pictures;
    return pictures;
}

} // namespace

void keepPicturesOnDisk(bool kept)
{
    DiskPictures& pictures = diskPictures();
    if (pictures.isOn && !kept)
        pictures.forgetUnused();
    if (!pictures.isOn && kept)
        pictures.readAllAhead();
    pictures.isOn = kept;
}

std::vector<QImage> drawPictures(const std::vector<PictureRequest>& requests)
{
    struct Drawing {
        QImage image;
        QStringList unreadable;
    };
    std::map<QString, Drawing> drawings;
    QStringList started;
    QSemaphore finished;
    for (const PictureRequest& request : requests) {
        const auto [entry, isFirst] = drawings.try_emplace(keyOf(request));
        if (!isFirst)
            continue;
        Drawing& drawing = entry->second;
        if (const QImage* kept = cache().find(entry->first)) {
            drawing.image = *kept;
            continue;
        }
        if (diskPictures().isOn) {
            drawing.image = diskPictures().read(DiskPictures::fileOf(request));
            if (!drawing.image.isNull()) {
                keep(entry->first, drawing.image, {});
                continue;
            }
        }
        // Even a single picture goes to the pool: from any other thread, Qt hands each span of a gradient to the pool
        // and waits for it, which is far slower.
        const auto job = [&] {
            drawing.image = draw(request, drawing.unreadable);
            finished.release();
        };
        QThreadPool::globalInstance()->start(job, awaitedPriority);
        started << entry->first;
    }
    finished.acquire(int(started.size()));

    for (const QString& key : started)
        keep(key, drawings[key].image, drawings[key].unreadable);
    if (diskPictures().isOn) {
        for (const PictureRequest& request : requests) {
            if (const Drawing& drawing = drawings[keyOf(request)];
                started.contains(keyOf(request)) && drawing.unreadable.isEmpty())
                diskPictures().write(DiskPictures::fileOf(request), drawing.image);
        }
    }
    std::vector<QImage> images;
    for (const PictureRequest& request : requests)
        images.push_back(drawings[keyOf(request)].image);
    return images;
}

QImage drawPicture(const PictureRequest& request)
{
    return drawPictures({request}).front();
}

void drawPictureInBackground(const PictureRequest& request, std::function<void(const QImage&)> receive)
{
    const QString key = keyOf(request);
    if (const QImage* kept = cache().find(key))
        return receive(*kept);

    // An effect asks for the same picture dozens of times at once.
    static QHash<QString, QList<decltype(receive)>> receivers;
    receivers[key].append(std::move(receive));
    if (receivers[key].size() > 1)
        return;
    QThreadPool::globalInstance()->start(
        [request, key] {
            QStringList unreadable;
            const QImage image = draw(request, unreadable);
            QMetaObject::invokeMethod(QCoreApplication::instance(), [key, image, unreadable] {
                keep(key, image, unreadable);
                for (const auto& waiting : receivers.take(key))
                    waiting(image);
            });
        },
        backgroundPriority);
}

std::vector<QImage> keptPictures()
{
    return cache().all();
}

} // namespace liunian
