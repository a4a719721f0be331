#include "engine/KeyStore.h"

#include "engine/files.h"

#include <QDataStream>
#include <QFile>

namespace liunian {
namespace {

constexpr quint32 formatVersion = 1;
constexpr auto streamVersion = QDataStream::Qt_6_4;

QString freeNameBeside(const QString& path)
{
    QString name = path + ".damaged";
    for (int number = 2; QFile::exists(name); ++number)
        name = path + ".damaged" + QString::number(number);
    return name;
}

// In place and without a sync, which costs next to nothing: the file proper is already safe on the disk, and the seal
// gives a torn copy away.
void writeSpare(const QString& path, const QByteArray& block)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite) && file.write(block) == block.size() && file.flush()) {
        countWritten(block.size());
        passWriteStep();
        file.resize(block.size());
    }
    passWriteStep();
}

} // namespace

Status KeyStore::open(const QString& path, const QStringList& known)
{
    *this = {};
    m_path = path;
    if (!QFile::exists(path) && !QFile::exists(sparePath()))
        return Status::ok();
    const Status status = read(path);
    if (status)
        return status;

    m_isChanged = bool(read(sparePath()));
    m_isSalvaged = !m_isChanged;
    if (m_isSalvaged)
        m_isChanged = salvage(path, known) > 0;
    if (!QFile::exists(path))
        return status;
    const QString aside = freeNameBeside(path);
    m_mayWrite = QFile::rename(path, aside);
    return Status::failure(path + ": " + status.message() + (m_mayWrite ? "; kept as " + aside : QString()),
                           status.cause());
}

Status KeyStore::read(const QString& path)
{
    QByteArray block;
    QByteArrayView payload;
    if (Status status = readFile(path, block); !status)
        return status;
    if (Status status = unseal(block, formatVersion, payload); !status)
        return status;
    QDataStream stream(payload.toByteArray());
    stream.setVersion(streamVersion);
    stream >> m_values; // Leaves the map empty if it fails.
    return stream.status() == QDataStream::Ok ? Status::ok() : Status::failure("the file is not a key store");
}

// The keys are read one after the other, up to the first that cannot be: a file cut short keeps all the others. Past
// that, each known key is sought where it was written, since a key's text is stored as it stands.
int KeyStore::salvage(const QString& path, const QStringList& known)
{
    QByteArray block;
    if (!readFile(path, block))
        return 0;
    QByteArrayView payload;
    if (!unseal(block, formatVersion, payload))
        payload = block;
    const QByteArray bytes = payload.toByteArray();
    int salvaged = 0;
    const auto keep = [&](const QString& key, QDataStream& stream) {
        QVariant value;
        stream >> value;
        if (stream.status() != QDataStream::Ok || !value.isValid())
            return false;
        m_values.insert(key, value);
        ++salvaged;
        return true;
    };

    QDataStream stream(bytes);
    stream.setVersion(streamVersion);
    quint32 count = 0;
    stream >> count;
    for (; count > 0 && stream.status() == QDataStream::Ok; --count) {
        QString key;
        stream >> key;
        if (stream.status() != QDataStream::Ok || !keep(key, stream))
            break;
    }

    for (const QString& key : known) {
        if (m_values.contains(key))
            continue;
        QByteArray written;
        {
            QDataStream out(&written, QIODevice::WriteOnly);
            out.setVersion(streamVersion);
            out << key;
        }
        for (qsizetype at = bytes.indexOf(written); at >= 0; at = bytes.indexOf(written, at + 1)) {
            QDataStream rest(bytes.sliced(at + written.size()));
            rest.setVersion(streamVersion);
            if (keep(key, rest))
                break;
        }
    }
    return salvaged;
}

void KeyStore::set(const QString& key, const QVariant& value)
{
    if (m_values.value(key) == value)
        return;
    m_values.insert(key, value);
    m_isChanged = true;
}

Status KeyStore::takeChanges(QByteArray& block)
{
    block.clear();
    if (!m_isChanged)
        return Status::ok();
    if (!m_mayWrite)
        return Status::failure(m_path + ": a damaged file is in the way");

    {
        QDataStream stream(&block, QIODevice::WriteOnly);
        stream.setVersion(streamVersion);
        stream << m_values;
    }
    seal(block, formatVersion);
    m_isChanged = false;
    return Status::ok();
}

Status KeyStore::write(const QString& path, const QByteArray& block)
{
    Status status = replaceFile(path, block);
    if (status)
        writeSpare(sparePath(path), block);
    return status;
}

} // namespace liunian
