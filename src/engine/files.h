// Where files live, and how they are written so that neither a crash nor a bad disk can pass for good data.
#pragma once

#include "engine/Status.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace liunian {

// A path in the player's own folder (saves, the log), at the platform's standard place unless another was set.
QString dataPath(const QString& name);
void setDataFolder(const QString& folder);
// Claims the data folder for this run of the game, for good; false while another run holds it.
bool claimDataFolder();

// A path in the game's read-only data (design data, conversations, art, sound), found relative to the program.
QString sharePath(const QString& name);

// Far beyond any file of the game's own.
constexpr qsizetype largestFile = 64 << 20;

// Reads only a regular file, and refuses one larger than `largest` bytes.
Status readFile(const QString& path, QByteArray& bytes, qsizetype largest = largestFile);
// Replaces the file whole or not at all, and syncs it and its folder to the disk. Safe on any thread.
Status replaceFile(const QString& path, const QByteArray& bytes);
// Removes the file for good, if it is there, and syncs its folder. Safe on any thread.
Status removeFile(const QString& path);
// Which file lies at a path, as far as a later look can tell: a file written again, or put in its place, has another.
struct FileStamp {
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // In nanoseconds.

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
std::optional<FileStamp> stampOf(const QString& path);
// What the game has written to its files since it started.
qint64 bytesWritten();
// Counts what was written to a file other than by replaceFile().
void countWritten(qint64 bytes);
// Told between any two steps of writing a file, on the thread that writes it. Tests stop the game there, as a kill
// would.
void setWriteStepListener(std::function<void()> listener);
void passWriteStep();

// A sealed block is a payload followed by its format's version and a checksum of both.
void seal(QByteArray& payload, quint32 version);
// Fails on a damaged block, or on one of a version newer than the given one. `found` is the block's own version.
Status unseal(const QByteArray& block, quint32 version, QByteArrayView& payload, quint32* found = nullptr);

} // namespace liunian
