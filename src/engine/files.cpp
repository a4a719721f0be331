#include "engine/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace liunian {
namespace {

QString dataFolder;
std::atomic<qint64> writtenBytes{0};
std::function<void()> writeStepListener;

struct Trailer {
    quint32 magic;
    quint32 version;
    quint64 checksum;
};
constexpr quint32 sealMagic = 0x4e41494c;

// Every step is a bijection of the running sum, so no change within one word can go unnoticed.
quint64 checksumOf(QByteArrayView bytes, quint32 version)
{
    quint64 sum = (quint64{version} << 32) ^ static_cast<quint64>(bytes.size());
    const auto absorb = [&sum](quint64 word) { sum = std::rotl((sum ^ word) * 0x9e3779b97f4a7c15, 29); };
    qsizetype at = 0;
    for (quint64 word = 0; at + 8 <= bytes.size(); at += 8) {
        std::memcpy(&word, bytes.data() + at, 8);
        absorb(word);
    }
    for (; at < bytes.size(); ++at)
        absorb(static_cast<quint8>(bytes[at]));
    return sum;
}

Status failureOf(const QString& path, int error)
{
    return Status::failure(path + ": " + QString::fromLocal8Bit(std::strerror(error)));
}

// Whether a file could be created in the folder at all: one that may not be written is another matter than a full disk.
bool mayCreateIn(const QString& folder)
{
    const QByteArray probe = QFile::encodeName(folder + "/.probe");
    const int handle = ::open(probe.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (handle >= 0) {
        ::close(handle);
        ::unlink(probe.constData());
        return true;
    }
    return errno != EACCES && errno != EPERM && errno != EROFS;
}

// Whether the file, if there is one, may be written: a save refuses to replace one that may not, whatever its folder
// allows.
bool mayReplace(const QString& path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0 ||
           (errno != EACCES && errno != EPERM && errno != EROFS);
}

// A rename is durable only once the folder that holds the name is on the disk too.
void syncFolderOf(const QString& path)
{
    const int handle = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

QString dataPath(const QString& name)
{
    if (dataFolder.isEmpty())
        setDataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return dataFolder + '/' + name;
}

void setDataFolder(const QString& folder)
{
    dataFolder = folder;
    QDir().mkpath(folder);
}

bool claimDataFolder()
{
    // Each run writes the whole key file as it read it at its start, so a second run would wipe what the first saved.
    // The system lets go of the lock when the run ends, however it ends: a phone ends most runs by killing them, and a
    // lock left behind would have to be proved stale at every launch, which takes far longer.
    static int claim = -1;
    if (claim >= 0)
        return true;
    const QByteArray path = QFile::encodeName(dataPath("running.lock"));
    int handle = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (handle < 0)
        handle = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return true; // A folder that cannot be written says so at the first save.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        ::close(handle);
        return false;
    }
    claim = handle;
    return true;
}

QString sharePath(const QString& name)
{
    static const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/liunian");
    return folder + '/' + name;
}

Status readFile(const QString& path, QByteArray& bytes, qsizetype largest)
{
    // Without blocking, so that a pipe in the file's place cannot hold the game.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return failureOf(path, errno);
    const auto closing = qScopeGuard([handle] { ::close(handle); });
    struct stat about {};
    if (::fstat(handle, &about) != 0)
        return failureOf(path, errno);
    if (!S_ISREG(about.st_mode))
        return Status::failure(path + ": not a regular file");
    if (about.st_size > largest)
        return Status::failure(path + ": far too large");

    // The size is only a hint: some files report none, and a file may grow while it is read.
    QByteArray read(std::max<qsizetype>(about.st_size, 4096) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == read.size())
            read.resize(std::min(2 * read.size(), largest + 1));
        const ssize_t got = ::read(handle, read.data() + size, size_t(read.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failureOf(path, errno);
        if (got == 0)
            break;
        size += got;
        if (size > largest)
            return Status::failure(path + ": far too large");
    }
    read.resize(size);
    bytes = std::move(read);
    return Status::ok();
}

Status replaceFile(const QString& path, const QByteArray& bytes)
{
    passWriteStep();
    QSaveFile file(path);
    // A failed flush leaves the file's error without its cause, which only errno still tells.
    int cause = 0;
    // commit() overlooks a failure of its own flush, and would put a small file in place cut short on a full disk.
    const auto written = [&] {
        errno = 0;
        const bool isWritten = file.write(bytes) == bytes.size() && file.flush();
        if (!isWritten)
            cause = errno;
        passWriteStep();
        return isWritten;
    };
    if (!file.open(QIODevice::WriteOnly) || !written() || !file.commit()) {
        const QString folder = QFileInfo(path).absolutePath();
        const bool mayWrite = (!QFileInfo(folder).isDir() || mayCreateIn(folder)) && mayReplace(path);
        return Status::failure(file.fileName() + ": " +
                                   (cause != 0 ? QString::fromLocal8Bit(std::strerror(cause)) : file.errorString()),
                               mayWrite ? Status::Cause::Other : Status::Cause::NoWriting);
    }
    passWriteStep();
    syncFolderOf(path);
    writtenBytes += bytes.size();
    passWriteStep();
    return Status::ok();
}

Status removeFile(const QString& path)
{
    passWriteStep();
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
        const bool mayWrite = errno != EACCES && errno != EPERM && errno != EROFS;
        return Status::failure(failureOf(path, errno).message(),
                               mayWrite ? Status::Cause::Other : Status::Cause::NoWriting);
    }
    passWriteStep();
    syncFolderOf(path);
    passWriteStep();
    return Status::ok();
}

std::optional<FileStamp> stampOf(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileStamp{qint64(status.st_dev), qint64(status.st_ino), qint64(status.st_size),
                     qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

qint64 bytesWritten()
{
    return writtenBytes;
}

void countWritten(qint64 bytes)
{
    writtenBytes += bytes;
}

void setWriteStepListener(std::function<void()> listener)
{
    writeStepListener = std::move(listener);
}

void passWriteStep()
{
    if (writeStepListener)
        writeStepListener();
}

void seal(QByteArray& payload, quint32 version)
{
    const Trailer trailer{sealMagic, version, checksumOf(payload, version)};
    payload.append(reinterpret_cast<const char*>(&trailer), sizeof trailer);
}

Status unseal(const QByteArray& block, quint32 version, QByteArrayView& payload, quint32* found)
{
    Trailer trailer{};
    const qsizetype size = block.size() - static_cast<qsizetype>(sizeof trailer);
    if (size < 0)
        return Status::failure("the file is cut short");
    std::memcpy(&trailer, block.constData() + size, sizeof trailer);
    payload = QByteArrayView(block.constData(), size);
    if (trailer.magic != sealMagic || trailer.checksum != checksumOf(payload, trailer.version))
        return Status::failure("the file is damaged");
    if (trailer.version > version)
        return Status::failure("the file was written by a newer version of the game", Status::Cause::NewerVersion);
    if (found)
        *found = trailer.version;
    return Status::ok();
}

} // namespace liunian
