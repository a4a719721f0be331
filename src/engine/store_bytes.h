// How a snapshot of tables lies in bytes: its versions and bounds, and the writer and reader of its counts, numbers,
// texts and cells, which every layout of it shares.
#pragma once

#include "engine/Table.h"
#include "engine/files.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <optional>

namespace liunian::snapshots {

// 1: every row whole, as it lies in memory. 2: compressed, and a row that has a design row of its name holds only the
// cells that differ from it. 3: a row without one holds only the cells that differ from a new row, and a text of
// nothing but ASCII, such as the keys made in play, takes a byte a character. 4: a table that follows its design leaves
// out the design rows that the life never touched and names those it deleted, so that it reads as the design with the
// life's changes; a stretch of rows holds its cells column by column, a text as what it adds to the one above it or, if
// it is a number, such as a key made in play, as its difference from the number above it, and whole numbers in as few
// bytes as they need.
constexpr quint32 formatVersion = 4;
constexpr quint32 rowByRowVersion = 3;
constexpr quint32 wideTextVersion = 2;
constexpr quint32 wholeRowsVersion = 1;
// Far beyond the largest world: what a snapshot may make us build, in cells, list entries and pieces of text.
constexpr qsizetype largestWorld = 16 << 20;
// What a long life adds to a table at most, with room to spare: a snapshot that holds more is none of ours, however
// few cells its rows have.
constexpr qsizetype mostRowsMadeInPlay = 50'000;
constexpr qsizetype largestUnpacked = largestFile;
// Our rows pack to about a third of their size. Far less, and the file is none of ours: it would make us fill memory
// and walk through it for nothing. A small file may still unpack to a little.
constexpr qsizetype mostUnpackedPerByte = 64;
constexpr qsizetype leastUnpackedAllowed = 256 << 10;
// Our widest table has under a hundred columns, and our longest text a few hundred characters.
constexpr qsizetype mostColumns = 1024;
constexpr qsizetype mostTextLength = 1 << 16;
// A text stored against the one above it takes a few characters from it for each byte of the file, at most; far more,
// and a small file would make us build texts many times its size.
constexpr qsizetype mostSharedPerByte = 16;
constexpr qsizetype leastSharedAllowed = 1 << 16;

// A table stored as its design holds a row of a design name that is not in its design place as changed elsewhere.
enum RowForm : quint8 { WholeRow, ChangedCells, ChangedFromNew, DroppedDesignRow, ChangedElsewhere };
// How a table's rows are stored: each of them, or only what makes them differ from the design's.
enum TableForm : quint8 { EveryRow, OntoDesign };

using Wide = unsigned __int128;
using SignedWide = __int128;
// The most digits of a number that a text may hold and still be stored as one.
constexpr qsizetype mostDigits = 38;

// A text that is the decimal digits of a number with no zero in front, such as a key made in play.
inline std::optional<Wide> numberIn(QStringView text)
{
    if (text.isEmpty() || text.size() > mostDigits || (text.size() > 1 && text.front() == u'0'))
        return std::nullopt;
    Wide value = 0;
    for (const QChar digit : text) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        value = value * 10 + (digit.unicode() - u'0');
    }
    return value;
}

inline qsizetype digitCount(Wide value)
{
    qsizetype count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

inline QString digitsOf(Wide value)
{
    char digits[mostDigits + 1];
    char* at = std::end(digits);
    do {
        *--at = char('0' + int(value % 10));
        value /= 10;
    } while (value > 0);
    return QString::fromLatin1(at, std::end(digits) - at);
}

// Small differences, either way, in few bytes.
template <class Unsigned, class Signed>
Unsigned zigzag(Signed value)
{
    return Unsigned(Unsigned(value) << 1) ^ Unsigned(value >> (sizeof(Signed) * 8 - 1));
}
template <class Signed, class Unsigned>
Signed unzigzag(Unsigned value)
{
    return Signed(value >> 1) ^ -Signed(value & 1);
}

// What a column's texts were so far in a stretch: each is stored against the one before it. Written, the texts are
// the rows' own, which outlive the writing. A column that is only passed over keeps the length of the text above, and
// not the text.
struct TextsAbove {
    bool isPassedOver = false;
    QString text;
    qsizetype length = 0;
    Wide number = 0;
};
struct TextsWritten {
    QStringView text;
    Wide number = 0;
};
static_assert(std::endian::native == std::endian::little, "snapshots store cells as they lie in memory");

// Calls `visit` with a null pointer to the type that a cell of that kind is stored as.
template <class Visit>
void withCellType(ColumnKind kind, Visit visit)
{
    switch (kind) {
    case ColumnKind::String: return visit(static_cast<QString*>(nullptr));
    case ColumnKind::Int:
    case ColumnKind::Enum: return visit(static_cast<int*>(nullptr));
    case ColumnKind::Long: return visit(static_cast<qint64*>(nullptr));
    case ColumnKind::Float: return visit(static_cast<float*>(nullptr));
    case ColumnKind::Bool: return visit(static_cast<bool*>(nullptr));
    case ColumnKind::Ints: return visit(static_cast<QList<int>*>(nullptr));
    case ColumnKind::Strings: return visit(static_cast<QStringList*>(nullptr));
    case ColumnKind::IntMap: return visit(static_cast<IntMap*>(nullptr));
    case ColumnKind::StringMap: return visit(static_cast<StringMap*>(nullptr));
    }
}

template <class T>
concept Plain = std::is_arithmetic_v<T>;

class Writer {
public:
    QByteArray finish()
    {
        m_bytes.resize(m_size);
        return std::move(m_bytes);
    }

    // Seven bits a byte: nearly every count takes one.
    void count(size_t value) { number(value); }
    template <class Unsigned>
    void number(Unsigned value)
    {
        reserve(qsizetype(sizeof(Unsigned) * 8 + 6) / 7);
        for (; value >= 0x80; value >>= 7)
            m_data[m_size++] = char(quint8(value | 0x80));
        m_data[m_size++] = char(quint8(value));
    }
    void byte(quint8 value) { write(&value); }

    template <Plain T>
    void write(const T* value)
    {
        raw(value, sizeof(T));
    }
    void write(const QString* text) { writeText(*text); }
    void writeText(QStringView text)
    {
        const QChar* const characters = text.data();
        const bool isNarrow =
            std::all_of(characters, characters + text.size(), [](QChar c) { return c.unicode() < 0x80; });
        count(size_t(text.size()) * 2 + isNarrow);
        if (!isNarrow) {
            raw(characters, text.size() * 2);
            return;
        }
        reserve(text.size());
        for (qsizetype at = 0; at < text.size(); ++at)
            m_data[m_size + at] = char(characters[at].unicode());
        m_size += text.size();
    }
    // A cell of a column, written after the one above it.
    void cell(ColumnKind kind, const void* cell, TextsWritten& above)
    {
        switch (kind) {
        case ColumnKind::String: return text(*static_cast<const QString*>(cell), above);
        case ColumnKind::Int:
        case ColumnKind::Enum: return number(zigzag<quint32>(*static_cast<const qint32*>(cell)));
        case ColumnKind::Long: return number(zigzag<quint64>(*static_cast<const qint64*>(cell)));
        default: withCellType(kind, [&]<class T>(T*) { write(static_cast<const T*>(cell)); });
        }
    }
    // An odd mark for a number, as its difference from the last number above it; else twice the characters that it
    // shares with the text above it, and the rest.
    void text(const QString& value, TextsWritten& above)
    {
        if (const std::optional<Wide> digits = numberIn(value)) {
            count(1);
            number(zigzag<Wide>(SignedWide(*digits - above.number)));
            above.number = *digits;
        } else {
            const qsizetype most = std::min(value.size(), above.text.size());
            qsizetype shared = 0;
            while (shared < most && value[shared] == above.text[shared])
                ++shared;
            count(size_t(shared) * 2);
            writeText(QStringView(value).sliced(shared));
        }
        above.text = value;
    }
    template <class T>
    void write(const QList<T>* list)
    {
        count(list->size());
        for (const T& entry : *list)
            write(&entry);
    }
    template <class T>
    void write(const QMap<QString, T>* map)
    {
        count(map->size());
        for (auto entry = map->begin(); entry != map->end(); ++entry) {
            write(&entry.key());
            write(&entry.value());
        }
    }

    void raw(const void* data, qsizetype size)
    {
        if (size == 0)
            return; // an empty stretch may have no storage at all
        reserve(size);
        std::memcpy(m_data + m_size, data, size);
        m_size += size;
    }

private:
    void reserve(qsizetype size)
    {
        if (m_size + size > m_bytes.size()) {
            m_bytes.resize(std::max<qsizetype>(1 << 14, 2 * (m_size + size)));
            m_data = m_bytes.data();
        }
    }

    QByteArray m_bytes;
    char* m_data = nullptr;
    qsizetype m_size = 0;
};

struct Malformed {};

class Reader {
public:
    // A table read by itself may share as much of the texts above as all the snapshot, of which it is part, may.
    Reader(QByteArrayView bytes, quint32 version, qsizetype snapshotSize = -1)
        : m_rest(bytes), m_isTextWide(version <= wideTextVersion),
          m_sharedLeft(std::max(leastSharedAllowed, mostSharedPerByte * std::max(snapshotSize, bytes.size())))
    {
    }

    // Every row, cell, entry and text is charged, so that a small crafted file cannot ask for more than a world.
    void charge(qsizetype units)
    {
        m_budget -= units;
        if (m_budget < 0)
            throw Malformed();
    }

    // Whatever is counted takes at least a byte, which bounds what a bad file can make us allocate.
    qsizetype count()
    {
        return countUpTo([this] { return m_rest.size(); });
    }
    // A text's count holds its length twice over, and a mark of its form.
    template <class Largest>
    qsizetype countUpTo(Largest largest)
    {
        qsizetype value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const quint8 next = byte();
            value |= qsizetype{next & 0x7f} << shift;
            if (value > largest())
                break;
            if (next < 0x80)
                return value;
        }
        throw Malformed();
    }
    quint8 byte() { return static_cast<quint8>(*take(1)); }
    template <class Unsigned>
    Unsigned number()
    {
        Unsigned value = 0;
        for (size_t shift = 0; shift < sizeof(Unsigned) * 8; shift += 7) {
            const quint8 next = byte();
            value |= Unsigned(next & 0x7f) << shift;
            if (next < 0x80)
                return value;
        }
        throw Malformed();
    }
    // A cell of a column, read after the one above it; into nothing, it is only passed over.
    void cell(ColumnKind kind, void* cell, TextsAbove& above)
    {
        switch (kind) {
        case ColumnKind::String: {
            if (above.isPassedOver) {
                Q_ASSERT(!cell);
                passText(above);
                return;
            }
            QString value = text(above);
            if (cell)
                *static_cast<QString*>(cell) = std::move(value);
            return;
        }
        case ColumnKind::Int:
        case ColumnKind::Enum: {
            const qint32 value = unzigzag<qint32>(number<quint32>());
            if (cell)
                std::memcpy(cell, &value, sizeof value);
            return;
        }
        case ColumnKind::Long: {
            const qint64 value = unzigzag<qint64>(number<quint64>());
            if (cell)
                std::memcpy(cell, &value, sizeof value);
            return;
        }
        default:
            withCellType(kind, [&]<class T>(T* none) {
                if (cell)
                    read(static_cast<T*>(cell));
                else
                    skip(none);
            });
        }
    }
    QString text(TextsAbove& above)
    {
        // Shared with the text above it, which may be longer than what is left.
        const qsizetype mark = countUpTo([&above] { return 2 * above.text.size() + 1; });
        if (mark & 1) {
            above.text = digitsOf(numberAfter(mark, above));
            return above.text;
        }
        const qsizetype shared = mark / 2;
        const auto [length, isNarrow] = textLength();
        if (shared == 0) {
            above.text = textOf(length, isNarrow);
            return above.text;
        }
        // The same text again is the same text, and costs nothing more.
        if (length == 0 && shared == above.text.size())
            return above.text;
        share(shared, length);
        QString value(shared + length, Qt::Uninitialized);
        std::memcpy(static_cast<void*>(value.data()), above.text.constData(), size_t(shared) * 2);
        if (isNarrow) {
            const char* const bytes = take(length);
            QChar* const letters = value.data() + shared;
            for (qsizetype at = 0; at < length; ++at)
                letters[at] = QChar(uchar(bytes[at]));
        } else {
            std::memcpy(static_cast<void*>(value.data() + shared), take(length * 2), size_t(length) * 2);
        }
        above.text = value;
        return value;
    }
    // As many cells of a column as cell() would pass over, one after the other.
    void passCells(ColumnKind kind, qsizetype count, TextsAbove& above)
    {
        switch (kind) {
        case ColumnKind::String:
            for (qsizetype at = 0; at < count; ++at)
                passText(above);
            return;
        case ColumnKind::Int:
        case ColumnKind::Enum:
            for (qsizetype at = 0; at < count; ++at)
                number<quint32>();
            return;
        case ColumnKind::Long:
            for (qsizetype at = 0; at < count; ++at)
                number<quint64>();
            return;
        default:
            withCellType(kind, [&]<class T>(T* none) {
                for (qsizetype at = 0; at < count; ++at)
                    skip(none);
            });
        }
    }
    // As text() reads a text, with the same checks and charges, keeping only its length.
    void passText(TextsAbove& above)
    {
        const qsizetype mark = countUpTo([&above] { return 2 * above.length + 1; });
        if (mark & 1) {
            above.length = digitCount(numberAfter(mark, above));
            return;
        }
        const qsizetype shared = mark / 2;
        const auto [length, isNarrow] = textLength();
        if (length > 0 || shared < above.length)
            share(shared, length);
        take(isNarrow ? length : length * 2);
        above.length = shared + length;
    }
    bool isAtEnd() const { return m_rest.isEmpty(); }
    qsizetype left() const { return m_rest.size(); }
    QString text()
    {
        QString value;
        read(&value);
        return value;
    }

    template <Plain T>
    void read(T* value)
    {
        std::memcpy(value, take(sizeof(T)), sizeof(T));
    }
    void read(bool* flag) { *flag = byte() != 0; }
    // A cell read over a design row's takes the stored value whole, an empty text or map as much as any other.
    void read(QString* text)
    {
        const auto [length, isNarrow] = textLength();
        *text = textOf(length, isNarrow);
    }
    template <class T>
    void read(QList<T>* list)
    {
        const qsizetype size = count();
        charge(size);
        list->resize(size);
        for (T& entry : *list)
            read(&entry);
    }
    template <class T>
    void read(QMap<QString, T>* map)
    {
        map->clear();
        for (qsizetype left = count(); left > 0; --left) {
            charge(1);
            read(&(*map)[text()]);
        }
    }

    // As read() would, and with the same checks, but keeping nothing: how a table's end is found.
    template <Plain T>
    void skip(T*)
    {
        take(sizeof(T));
    }
    void skip(bool*) { byte(); }
    void skipBytes(qsizetype size) { take(size); }
    void skip(QString*)
    {
        const auto [length, isNarrow] = textLength();
        take(isNarrow ? length : length * 2);
    }
    template <class T>
    void skip(QList<T>*)
    {
        const qsizetype size = count();
        charge(size);
        for (qsizetype at = 0; at < size; ++at)
            skip(static_cast<T*>(nullptr));
    }
    template <class T>
    void skip(QMap<QString, T>*)
    {
        for (qsizetype left = count(); left > 0; --left) {
            charge(1);
            skip(static_cast<QString*>(nullptr));
            skip(static_cast<T*>(nullptr));
        }
    }

    // A table's columns, as the snapshot names them.
    qsizetype columnCount()
    {
        return countUpTo([] { return mostColumns; });
    }

private:
    // What a text takes from the one above it.
    void share(qsizetype shared, qsizetype length)
    {
        if (shared + length > mostTextLength)
            throw Malformed();
        charge(shared / 16);
        m_sharedLeft -= shared;
        if (m_sharedLeft < 0)
            throw Malformed();
    }

    QString textOf(qsizetype length, bool isNarrow)
    {
        if (length == 0)
            return {};
        if (isNarrow)
            return QString::fromLatin1(take(length), length);
        QString text(length, Qt::Uninitialized);
        std::memcpy(static_cast<void*>(text.data()), take(length * 2), size_t(length) * 2);
        return text;
    }

    // A text stored as the difference of its number from the number above.
    Wide numberAfter(qsizetype mark, TextsAbove& above)
    {
        if (mark != 1)
            throw Malformed();
        const SignedWide difference = unzigzag<SignedWide>(number<Wide>());
        const Wide value = above.number + Wide(difference);
        if (value >= largestNumber())
            throw Malformed();
        above.number = value;
        charge(1 + mostDigits / 16);
        return value;
    }

    static Wide largestNumber()
    {
        Wide largest = 1;
        for (qsizetype digit = 0; digit < mostDigits; ++digit)
            largest *= 10;
        return largest;
    }

    // In characters, charged, and whether each takes a byte.
    std::pair<qsizetype, bool> textLength()
    {
        const qsizetype stored = m_isTextWide ? count() : countUpTo([this] { return 2 * m_rest.size() + 1; });
        const bool isNarrow = !m_isTextWide && (stored & 1);
        const qsizetype length = m_isTextWide ? stored : stored / 2;
        if (length > mostTextLength)
            throw Malformed();
        if (length > 0)
            charge(1 + length / 16);
        return {length, isNarrow};
    }

    const char* take(qsizetype size)
    {
        if (size > m_rest.size())
            throw Malformed();
        return std::exchange(m_rest, m_rest.sliced(size)).data();
    }

    QByteArrayView m_rest;
    bool m_isTextWide;
    qsizetype m_budget = largestWorld;
    qsizetype m_sharedLeft;
};

// Where each cell of a table's rows lies: every row of a table is of one type, so a cell is always as far from the
// start of its row, and the rows are read without a call for each cell.
struct CellPlace {
    ColumnKind kind;
    std::ptrdiff_t offset;
    size_t size;

    const void* in(const RowBase& row) const { return reinterpret_cast<const char*>(&row) + offset; }
};

inline std::vector<CellPlace> cellPlaces(const TableSchema& schema, RowBase& sample)
{
    std::vector<CellPlace> places;
    places.reserve(schema.columns.size());
    for (const Column& column : schema.columns) {
        size_t size = 0;
        withCellType(column.kind, [&]<class T>(T*) { size = sizeof(T); });
        places.push_back(
            {column.kind, static_cast<char*>(column.cell(sample)) - reinterpret_cast<char*>(&sample), size});
    }
    return places;
}

inline bool sameCell(ColumnKind kind, const void* cell, const void* other)
{
    bool isSame = false;
    withCellType(kind, [&]<class T>(T*) {
        // A cell that the life never touched still shares its text with the design row.
        const T& value = *static_cast<const T*>(cell);
        const T& designed = *static_cast<const T*>(other);
        if constexpr (std::is_same_v<T, QString>)
            isSame =
                (value.constData() == designed.constData() && value.size() == designed.size()) || value == designed;
        else if constexpr (std::is_arithmetic_v<T>)
            isSame = std::memcmp(cell, other, sizeof(T)) == 0; // A float too, down to its bits.
        else
            isSame = *static_cast<const T*>(cell) == *static_cast<const T*>(other);
    });
    return isSame;
}

// The rows of a snapshot or of the design, or only where they end, with the same checks.
enum class Reading { Rows, DesignRows, EndOnly, EndOfDesign };

inline bool isOnlyTheEnd(Reading reading)
{
    return reading == Reading::EndOnly || reading == Reading::EndOfDesign;
}
inline bool isDesign(Reading reading)
{
    return reading == Reading::DesignRows || reading == Reading::EndOfDesign;
}

// Readers of the tables of a snapshot side by side, and of the frames that it is packed in.
constexpr unsigned mostReaders = 4;
constexpr size_t framesForAThread = 4;

// Calls `each` for every index below `count` on this thread and on up to `most` - 1 others, each of which is worth
// starting only for at least `leastEach` indices.
void shareAmongThreads(size_t count, unsigned most, size_t leastEach, const std::function<void(size_t)>& each);

} // namespace liunian::snapshots
