#include "engine/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <bit>
#include <cstring>

namespace liunian {
namespace {

QString dataFolder;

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

Status failureOf(const QFileDevice& file)
{
    return Status::failure(file.fileName() + ": " + file.errorString());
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

QString sharePath(const QString& name)
{
    static const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/liunian");
    return folder + '/' + name;
}

Status readFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failureOf(file);
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? Status::ok() : failureOf(file);
}

Status replaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // commit() overlooks a failure of its own flush, and would put a small file in place cut short on a full disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return failureOf(file);
    return Status::ok();
}

void seal(QByteArray& payload, quint32 version)
{
    const Trailer trailer{sealMagic, version, checksumOf(payload, version)};
    payload.append(reinterpret_cast<const char*>(&trailer), sizeof trailer);
}

Status unseal(const QByteArray& block, quint32 version, QByteArrayView& payload)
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
        return Status::failure("the file was written by a newer version of the game");
    return Status::ok();
}

} // namespace liunian
