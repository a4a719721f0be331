#include "engine/KeyStore.h"

#include "engine/files.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>

namespace liunian {
namespace {

constexpr quint32 formatVersion = 1;
constexpr auto streamVersion = QDataStream::Qt_6_4;

// QDataStream reads a value within a value by calling itself, and makes room at once for as many entries as a list
// says it has: a crafted file could end the game by either. So what a file holds is walked first, keeping nothing,
// and it is read only if it nests no deeper and counts no more than the game's own keys ever do, and each count is
// borne out by the bytes that follow it. Nor may the values and texts of the whole store come to more than ours
// ever hold, which a file of many megabytes would make us keep, and write again at every save.
class ValueWalk {
public:
    // What the values walked so far have come to.
    struct Spent {
        qsizetype values = 0;
        qsizetype textBytes = 0;
    };

    explicit ValueWalk(QByteArrayView bytes) : m_bytes(bytes) {}
    ValueWalk(QByteArrayView bytes, Spent spent) : m_bytes(bytes), m_spent(spent) {}

    // The deepest value of the game's own is a list of records, each a list of plain values.
    static constexpr int deepest = 3;
    // Beyond any list of the game's: its keys, its slots and mails, the fields of a record, the names in a list.
    static constexpr quint32 mostEntries = 1 << 12;
    // Ours hold a few hundred values and a few thousand characters.
    static constexpr qsizetype mostValues = 1 << 16;
    static constexpr qsizetype mostTextBytes = 1 << 20;

    // The keys and their values, as a whole store is written.
    bool keysAndValues()
    {
        quint32 keys = 0;
        if (!count(keys, leastText + leastValue))
            return false;
        for (; keys > 0; --keys) {
            if (!text() || !value(1))
                return false;
        }
        return true;
    }

    bool text()
    {
        quint32 bytes = 0;
        if (!number(bytes))
            return false;
        if (bytes == nullText)
            return true;
        m_spent.textBytes += bytes;
        return bytes % 2 == 0 && m_spent.textBytes <= mostTextBytes && skip(bytes);
    }

    bool value(int depth)
    {
        quint32 type = 0;
        quint8 isNull = 0;
        if (depth > deepest || ++m_spent.values > mostValues || !number(type) || !number(isNull))
            return false;
        switch (type) {
        case QMetaType::Bool: return skip(1);
        case QMetaType::Int:
        case QMetaType::UInt: return skip(4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double: return skip(8);
        case QMetaType::QString: return text();
        case QMetaType::QStringList: return entries(leastText, [&] { return text(); });
        case QMetaType::QVariantList: return entries(leastValue, [&] { return value(depth + 1); });
        case QMetaType::QVariantMap: return entries(leastText + leastValue, [&] { return text() && value(depth + 1); });
        default: return false; // No kind of value that the game keeps.
        }
    }

    qsizetype at() const { return m_at; }
    Spent spent() const { return m_spent; }

private:
    static constexpr quint32 nullText = 0xffffffff;
    static constexpr quint32 leastText = 4;
    static constexpr quint32 leastValue = 4 + 1 + 1;

    template <class Number>
    bool number(Number& out)
    {
        if (m_bytes.size() - m_at < qsizetype(sizeof out))
            return false;
        out = qFromBigEndian<Number>(m_bytes.data() + m_at);
        m_at += sizeof out;
        return true;
    }

    bool skip(qsizetype bytes)
    {
        if (m_bytes.size() - m_at < bytes)
            return false;
        m_at += bytes;
        return true;
    }

    bool count(quint32& entries, quint32 leastEach)
    {
        return number(entries) && entries <= mostEntries && qsizetype(entries) * leastEach <= m_bytes.size() - m_at;
    }

    template <class Entry>
    bool entries(quint32 leastEach, Entry entry)
    {
        quint32 left = 0;
        if (!count(left, leastEach))
            return false;
        for (; left > 0; --left) {
            if (!entry())
                return false;
        }
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    Spent m_spent;
};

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
    if (m_isSalvaged) {
        m_isChanged = salvage(path, known) > 0;
        // The spare copy is written over at the next write, so whatever it still holds that the file proper lost is
        // kept now: the file proper may be beyond reading, or gone, where the spare was only cut short.
        KeyStore spare;
        spare.salvage(sparePath(), known);
        for (const auto& [key, value] : spare.m_values.asKeyValueRange()) {
            if (!m_values.contains(key)) {
                m_values.insert(key, value);
                m_isChanged = true;
            }
        }
    }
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
    if (!ValueWalk(payload).keysAndValues())
        return Status::failure("the file is not a key store");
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
    // Reads what lies at a place in the file, once it has been walked, and tells where it ends.
    const auto readAt = [&payload](qsizetype at, qsizetype end, auto& out) -> qsizetype {
        const QByteArray piece = QByteArray::fromRawData(payload.data() + at, end - at);
        QDataStream stream(piece);
        stream.setVersion(streamVersion);
        stream >> out;
        return stream.status() == QDataStream::Ok ? at + stream.device()->pos() : -1;
    };
    int salvaged = 0;
    ValueWalk::Spent kept; // By the keys and values kept so far.
    // Where the value ends, or -1 if there is none to keep.
    const auto keep = [&](const QString& key, qsizetype at) -> qsizetype {
        ValueWalk walk(payload.sliced(at), kept);
        if (!walk.value(1))
            return -1;
        QVariant value;
        const qsizetype end = readAt(at, at + walk.at(), value);
        if (end < 0 || !value.isValid())
            return -1;
        m_values.insert(key, value);
        kept = walk.spent();
        ++salvaged;
        return end;
    };

    quint32 count = 0;
    qsizetype at = readAt(0, payload.size(), count);
    for (; count > 0 && at >= 0; --count) {
        ValueWalk walk(payload.sliced(at), kept);
        QString key;
        if (!walk.text() || (at = readAt(at, at + walk.at(), key)) < 0)
            break;
        kept = walk.spent();
        at = keep(key, at);
    }

    // A damaged file may hold a key's text in other places too; beyond a few, they are the file's doing.
    constexpr int placesTried = 16;
    for (const QString& key : known) {
        if (m_values.contains(key))
            continue;
        QByteArray written;
        {
            QDataStream out(&written, QIODevice::WriteOnly);
            out.setVersion(streamVersion);
            out << key;
        }
        int tried = 0;
        for (qsizetype found = payload.indexOf(written); found >= 0 && tried < placesTried;
             found = payload.indexOf(written, found + 1), ++tried) {
            if (keep(key, found + written.size()) >= 0)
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
