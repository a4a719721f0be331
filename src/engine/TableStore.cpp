#include "engine/TableStore.h"

#include "engine/files.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <tuple>
#include <zstd.h>

namespace liunian {
namespace {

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
std::optional<Wide> numberIn(QStringView text)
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

qsizetype digitCount(Wide value)
{
    qsizetype count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

QString digitsOf(Wide value)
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

std::vector<CellPlace> cellPlaces(const TableSchema& schema, RowBase& sample)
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

bool sameCell(ColumnKind kind, const void* cell, const void* other)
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

void writeHead(Writer& out, const Table& table, TableForm form, size_t stretches)
{
    const TableSchema& schema = table.schema();
    out.write(&schema.name);
    out.count(schema.columns.size());
    for (const Column& column : schema.columns) {
        out.write(&column.name);
        out.byte(static_cast<quint8>(column.kind));
    }
    out.byte(form);
    out.count(stretches);
}

// Where a row lies in the design, found by its name; a row of no name has no design row.
int designPlaceOf(const Table& table, const RowBase& row, int guess)
{
    const QString& name = table.nameOf(row);
    return name.isEmpty() ? -1 : table.designPlace(name, guess);
}

// A row keeps the place of its design row while the rows before it lie in the design's order; the first that does not,
// a row made in play or one of a design name out of its order, leaves the design behind, and every later row is
// written with all that makes it differ.
bool isInDesignPlace(int place, int last, int designRows)
{
    return place > last && last < designRows;
}

// Where the rows of a stretch leave the design: the place of the last design row kept in its place, or past the design.
// The places in the design of the rows walked through are kept for writing the stretch.
int placeAfter(const Table& table, size_t from, size_t to, int last, std::vector<int>& places)
{
    const int designRows = int(table.designRowCount());
    for (size_t at = from; at < to && last < designRows; ++at) {
        const int place = designPlaceOf(table, *table.rows()[at], last + 1);
        places.push_back(place);
        last = isInDesignPlace(place, last, designRows) ? place : designRows;
    }
    return last;
}

// The entries of a stretch: rows, each with a mark of the columns that it stores, and design rows that the life
// deleted. Written as the entries' forms, the marks of the changed rows, then the cells column by column: the name of a
// deleted design row, the cells of a changed one that differ from the design, with its name, those of a new one that
// differ from a new row, and every cell of a whole one.
class Entries {
public:
    Entries(const std::vector<CellPlace>& places, size_t rows) : m_places(places), m_markBytes((places.size() + 7) / 8)
    {
        m_forms.reserve(rows);
        m_rows.reserve(rows);
        m_marks.reserve(rows * m_markBytes);
    }

    void add(RowForm form, const RowBase& row, const RowBase* base = nullptr)
    {
        m_forms.push_back(form);
        m_rows.push_back(&row);
        m_marks.resize(m_marks.size() + m_markBytes);
        quint8* const mark = &m_marks[m_marks.size() - m_markBytes];
        if (form == WholeRow) {
            std::fill(mark, mark + m_markBytes, quint8(0xff));
            return;
        }
        mark[0] = 1;
        if (form == DroppedDesignRow)
            return;
        if (form == ChangedFromNew && sameCell(m_places[0].kind, m_places[0].in(row), m_places[0].in(*base)))
            mark[0] = 0;
        for (size_t column = 1; column < m_places.size(); ++column) {
            const CellPlace& place = m_places[column];
            if (!sameCell(place.kind, place.in(row), place.in(*base)))
                mark[column / 8] |= quint8(1 << (column % 8));
        }
    }
    // A design row in its place that differs from the design in nothing is left out.
    void addUnlessSame(const RowBase& row, const RowBase& design)
    {
        add(ChangedCells, row, &design);
        const auto mark = m_marks.end() - qsizetype(m_markBytes);
        if (*mark == 1 && std::all_of(mark + 1, m_marks.end(), [](quint8 byte) { return byte == 0; })) {
            m_forms.pop_back();
            m_rows.pop_back();
            m_marks.resize(m_marks.size() - m_markBytes);
        }
    }

    void write(Writer& out) const
    {
        out.count(m_forms.size());
        static_assert(sizeof(RowForm) == 1);
        out.raw(m_forms.data(), qsizetype(m_forms.size()));
        for (size_t at = 0; at < m_forms.size(); ++at) {
            if (m_forms[at] != WholeRow && m_forms[at] != DroppedDesignRow)
                out.raw(&m_marks[at * m_markBytes], qsizetype(m_markBytes));
        }
        // Most rows of a stretch differ in the same few columns, if in any: the others are passed over at once.
        std::vector<quint8> anyMark(m_markBytes);
        for (size_t at = 0; at < m_marks.size(); ++at)
            anyMark[at % m_markBytes] |= m_marks[at];
        for (size_t column = 0; column < m_places.size(); ++column) {
            const CellPlace& place = m_places[column];
            const size_t byte = column / 8;
            const auto bit = quint8(1 << (column % 8));
            if (!(anyMark[byte] & bit))
                continue;
            TextsWritten above;
            for (size_t at = 0; at < m_forms.size(); ++at) {
                if (m_marks[at * m_markBytes + byte] & bit)
                    out.cell(place.kind, place.in(*m_rows[at]), above);
            }
        }
    }

private:
    const std::vector<CellPlace>& m_places;
    size_t m_markBytes;
    std::vector<RowForm> m_forms;
    std::vector<const RowBase*> m_rows;
    std::vector<quint8> m_marks;
};

// What was written of a stretch of one table's rows, with copies of the rows as they were then. The copies keep the
// texts, lists and maps of the rows alive; the rows' blocks of cells as they were then, side by side, are what the rows
// are compared with.
struct WrittenStretch {
    std::vector<const RowBase*> rows;
    std::vector<RowPointer> copies;
    std::vector<char> cells;
    QByteArray bytes;
    // What else the bytes of a table stored as its design rest on: where the row before the stretch lies in the design,
    // and whether the stretch ends the table.
    int placeBefore = -1;
    int placeAfter = -1;
    bool isLast = false;
};

// How the rows of a table lie, and what a new one holds.
struct Layout {
    explicit Layout(const Table& table) : blank(table.schema().create()), places(cellPlaces(table.schema(), *blank))
    {
        for (const CellPlace& place : places) {
            cellsFrom = std::min(cellsFrom, size_t(place.offset));
            cellsTo = std::max(cellsTo, size_t(place.offset) + place.size);
        }
        cellsFrom = std::min(cellsFrom, cellsTo);
    }

    RowPointer blank;
    std::vector<CellPlace> places;
    // The block of a row that holds its cells, from the first to the end of the last, with whatever padding lies
    // between them. The row's place and its count of handles lie before it.
    size_t cellsFrom = SIZE_MAX;
    size_t cellsTo = 0;
    size_t cellBytes() const { return cellsTo - cellsFrom; }
};

// A stretch of one table's rows, written apart from the others, after the table's head if it is the first.
struct Stretch {
    const Table* table;
    const Layout* layout;
    size_t from;
    size_t to;
    bool isOntoDesign = false;
    // The places in the design of the first rows, as far as they were looked for.
    std::vector<int> places;
    QByteArray head;
    WrittenStretch* before = nullptr;
    bool isAsBefore = false;
    WrittenStretch now;
};

// Whether the rows are still those that were written, and as they were: a copy of a row shares the texts, lists and
// maps of the row, which must therefore give them up to change, so a cell that changed never has the bytes of its copy.
bool isAsWritten(const Stretch& stretch)
{
    const WrittenStretch* before = stretch.before;
    if (!before || before->rows.size() != stretch.to - stretch.from)
        return false;
    const std::vector<RowPointer>& rows = stretch.table->rows();
    const Layout& layout = *stretch.layout;
    // Every save looks at every row, each in a block of its own: the next few are fetched while one is compared.
    constexpr size_t rowsAhead = 4;
    constexpr size_t cacheLine = 64;
    const char* copied = before->cells.data();
    for (size_t at = stretch.from; at < stretch.to; ++at) {
        if (at + rowsAhead < stretch.to) {
            const auto* const ahead = reinterpret_cast<const char*>(rows[at + rowsAhead].data());
            for (size_t line = 0; line < layout.cellsTo; line += cacheLine)
                __builtin_prefetch(ahead + line);
        }
        const RowBase& row = *rows[at];
        if (before->rows[at - stretch.from] != &row)
            return false;
        // Padding that a copy of a whole row wrote over only makes the stretch be written again.
        if (std::memcmp(reinterpret_cast<const char*>(&row) + layout.cellsFrom, copied, layout.cellBytes()) != 0)
            return false;
        copied += layout.cellBytes();
    }
    return true;
}

// A table stored as its design leaves out the design rows that are as the design has them, and names those deleted
// just before the next row that it keeps, or before its first row past the design, or at its end.
void addEntries(Entries& entries, const Stretch& stretch, bool isAgainstDesign)
{
    const Table& table = *stretch.table;
    const std::vector<RowPointer>& rows = table.rows();
    const Layout& layout = *stretch.layout;
    if (!stretch.isOntoDesign) {
        for (size_t at = stretch.from; at < stretch.to; ++at) {
            const RowBase& row = *rows[at];
            const int place = isAgainstDesign ? designPlaceOf(table, row, int(at)) : -1;
            if (!isAgainstDesign)
                entries.add(WholeRow, row);
            else if (place >= 0)
                entries.add(ChangedCells, row, &table.designRowAt(size_t(place)));
            else
                entries.add(ChangedFromNew, row, layout.blank.data());
        }
        return;
    }
    const int designRows = int(table.designRowCount());
    int last = stretch.now.placeBefore;
    const auto dropUpTo = [&](int end) {
        for (int place = last + 1; place < end; ++place)
            entries.add(DroppedDesignRow, table.designRowAt(size_t(place)));
        last = std::max(last, end - 1);
    };
    for (size_t at = stretch.from; at < stretch.to; ++at) {
        const RowBase& row = *rows[at];
        const size_t walked = at - stretch.from;
        const int place = walked < stretch.places.size() ? stretch.places[walked]
                                                         : designPlaceOf(table, row, last < designRows ? last + 1 : -1);
        if (!isInDesignPlace(place, last, designRows)) {
            dropUpTo(designRows);
            last = designRows;
            if (place < 0)
                entries.add(ChangedFromNew, row, layout.blank.data());
            else
                entries.add(ChangedElsewhere, row, &table.designRowAt(size_t(place)));
            continue;
        }
        dropUpTo(place);
        last = place;
        entries.addUnlessSame(row, table.designRowAt(size_t(place)));
    }
    if (stretch.now.isLast)
        dropUpTo(designRows);
}

void write(Stretch& stretch, bool isAgainstDesign)
{
    const Table& table = *stretch.table;
    Entries entries(stretch.layout->places, stretch.to - stretch.from);
    addEntries(entries, stretch, isAgainstDesign);
    Writer out;
    entries.write(out);
    stretch.now.bytes = out.finish();
    if (!isAgainstDesign)
        return;
    const Layout& layout = *stretch.layout;
    const WrittenStretch* const before = stretch.before;
    stretch.now.cells.reserve((stretch.to - stretch.from) * layout.cellBytes());
    for (size_t at = stretch.from; at < stretch.to; ++at) {
        const RowBase& row = *table.rows()[at];
        const auto* const bytes = reinterpret_cast<const char*>(&row) + layout.cellsFrom;
        // A row of the stretch that is as it was last written already has a copy that holds what its cells point to.
        const size_t place = at - stretch.from;
        const bool isAsBefore =
            before && place < before->rows.size() && before->rows[place] == &row &&
            std::memcmp(bytes, before->cells.data() + place * layout.cellBytes(), layout.cellBytes()) == 0;
        stretch.now.rows.push_back(&row);
        stretch.now.copies.push_back(isAsBefore ? before->copies[place] : RowPointer(table.schema().clone(row)));
        stretch.now.cells.insert(stretch.now.cells.end(), bytes, bytes + layout.cellBytes());
    }
}

// A save writes again every stretch in which a row changed, and most saves change a row or two here and there.
constexpr size_t rowsInAStretch = 64;
constexpr size_t rowsForAThread = 2048;
constexpr unsigned mostWriters = 6;
constexpr unsigned mostReaders = 4;
constexpr size_t framesForAThread = 4;

// Calls `each` for every index below `count` on this thread and on up to `most` - 1 others, each of which is worth
// starting only for at least `leastEach` indices.
void shareAmongThreads(size_t count, unsigned most, size_t leastEach, const std::function<void(size_t)>& each)
{
    static const unsigned threads = std::max(std::thread::hardware_concurrency(), 1u);
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t at = next++; at < count; at = next++)
            each(at);
    };
    std::vector<std::thread> helpers;
    for (unsigned helper = 1; helper < std::min(threads, most) && helper * leastEach < count; ++helper)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

// The rows of a snapshot or of the design, or only where they end, with the same checks.
enum class Reading { Rows, DesignRows, EndOnly, EndOfDesign };

bool isOnlyTheEnd(Reading reading)
{
    return reading == Reading::EndOnly || reading == Reading::EndOfDesign;
}
bool isDesign(Reading reading)
{
    return reading == Reading::DesignRows || reading == Reading::EndOfDesign;
}

// Cells of a table or column that the game no longer has are read and dropped. A row written against the design starts
// as the present design's row of its name, or as a new row if the design has none, or is being read. To find only where
// the rows end, all is dropped, with the same checks and the same charges.
// A column as the snapshot stores it, and the column of ours that it fills, if we still have it.
struct Stored {
    ColumnKind kind;
    const Column* column;
};

std::vector<Stored> storedColumns(Reader& in, const TableSchema* made)
{
    std::vector<Stored> layout(size_t(in.columnCount()));
    for (Stored& stored : layout) {
        const QString name = in.text();
        stored.kind = static_cast<ColumnKind>(in.byte());
        if (stored.kind > ColumnKind::StringMap)
            throw Malformed();
        const Column* column = made ? made->column(name) : nullptr;
        stored.column = column && column->kind == stored.kind ? column : nullptr;
    }
    return layout;
}

std::vector<RowPointer> readRows(Reader& in, const Table* table, quint32 version, qsizetype mostRows,
                                 Reading reading = Reading::Rows)
{
    const TableSchema* schema = table ? &table->schema() : nullptr;
    const TableSchema* made = isOnlyTheEnd(reading) ? nullptr : schema;
    const std::vector<Stored> layout = storedColumns(in, made);

    const auto readCell = [&](const Stored& stored, RowPointer& row) {
        withCellType(stored.kind, [&]<class T>(T* none) {
            if (stored.column && row)
                in.read(static_cast<T*>(stored.column->cell(*row)));
            else
                in.skip(none);
        });
    };

    const qsizetype rowCount = in.count();
    if (rowCount > mostRows)
        throw Malformed();
    // A row of no cells takes no bytes; only a table without columns can have them, and it has no name key.
    if (rowCount > 0 && layout.empty())
        throw Malformed();
    in.charge(rowCount * qsizetype(std::max(layout.size(), schema ? schema->columns.size() : 0)));
    // With no rows to fill, the cells of a whole row that are of a fixed size and lie side by side are passed over
    // together: a step is either such a stretch of bytes or one cell of another kind.
    struct Step {
        qsizetype bytes;
        const Stored* cell;
    };
    std::vector<Step> steps;
    for (const Stored& stored : layout) {
        qsizetype size = 0;
        withCellType(stored.kind, [&]<class T>(T*) { size = std::is_arithmetic_v<T> ? qsizetype(sizeof(T)) : 0; });
        if (size > 0 && !steps.empty() && !steps.back().cell)
            steps.back().bytes += size;
        else
            steps.push_back({size, size > 0 ? nullptr : &stored});
    }
    std::vector<RowPointer> rows(rowCount);
    for (RowPointer& row : rows) {
        const quint8 form = version == wholeRowsVersion ? quint8(WholeRow) : in.byte();
        if (form == WholeRow && !made) {
            for (const Step& step : steps) {
                if (step.cell)
                    readCell(*step.cell, row);
                else
                    in.skipBytes(step.bytes);
            }
            continue;
        }
        if (form == WholeRow) {
            row = made->create();
            for (const Stored& stored : layout)
                readCell(stored, row);
            continue;
        }
        if (form != ChangedCells && form != ChangedFromNew)
            throw Malformed();
        QByteArray mark(qsizetype(layout.size() + 7) / 8, Qt::Uninitialized);
        for (char& byte : mark)
            byte = char(in.byte());
        if (form == ChangedFromNew) {
            if (made)
                row = made->create();
            for (size_t at = 0; at < layout.size(); ++at) {
                if (mark[qsizetype(at / 8)] & (1 << (at % 8)))
                    readCell(layout[at], row);
            }
            continue;
        }
        const bool hasName = layout.front().kind == ColumnKind::String;
        const QString name = hasName ? in.text() : QString();
        if (!hasName)
            throw Malformed();
        if (made) {
            const RowBase* design = reading == Reading::Rows ? table->designRow(name) : nullptr;
            row = design ? made->clone(*design) : made->create();
            if (layout.front().column)
                *static_cast<QString*>(layout.front().column->cell(*row)) = name;
        }
        for (size_t at = 1; at < layout.size(); ++at) {
            if (mark[qsizetype(at / 8)] & (1 << (at % 8)))
                readCell(layout[at], row);
        }
    }
    return rows;
}

// A table stored as its design gets the design's rows in their order, but for those that the snapshot names as
// deleted, with the changed ones in their places, and then the rows made in play. Whatever the design holds that the
// snapshot does not name is as the design has it.
std::vector<RowPointer> ontoDesign(Reader& in, const Table& table, std::vector<std::pair<RowForm, RowPointer>> entries,
                                   const QStringList& names, qsizetype mostRows)
{
    const size_t designRows = table.designRowCount();
    // A changed row takes the place of its design row if that lies beyond the last design row so placed, before any
    // row made in play; the design rows in between come before it.
    std::vector<int> places(entries.size(), -1);
    std::vector<bool> isTaken(designRows);
    size_t next = 0;
    for (size_t at = 0; at < entries.size(); ++at) {
        const RowForm form = entries[at].first;
        const bool isNamed = form == ChangedCells || form == DroppedDesignRow;
        const int place = isNamed ? table.designPlace(names[qsizetype(at)]) : -1;
        if (form == DroppedDesignRow) {
            if (place >= 0)
                isTaken[size_t(place)] = true;
        } else if (form == ChangedCells && place >= int(next) && next < designRows) {
            places[at] = place;
            isTaken[size_t(place)] = true;
            next = size_t(place) + 1;
        } else {
            next = designRows;
        }
    }
    std::vector<RowPointer> rows;
    next = 0;
    const auto placeUpTo = [&](size_t end) {
        for (; next < end; ++next) {
            if (isTaken[next])
                continue;
            in.charge(qsizetype(table.schema().columns.size()));
            rows.emplace_back(table.schema().clone(table.designRowAt(next)));
        }
    };
    for (size_t at = 0; at < entries.size(); ++at) {
        auto& [form, row] = entries[at];
        if (form == DroppedDesignRow)
            continue;
        if (places[at] >= 0) {
            placeUpTo(size_t(places[at]));
            next = size_t(places[at]) + 1;
        } else {
            placeUpTo(designRows);
        }
        rows.push_back(std::move(row));
    }
    placeUpTo(designRows);
    if (qsizetype(rows.size()) > mostRows)
        throw Malformed();
    return rows;
}

// The entries of each stretch of a table, as writeEntries() leaves them, after the table's form and count of
// stretches. Cells of a column that the game no longer has are read and dropped.
std::vector<RowPointer> readTable(Reader& in, const Table* table, qsizetype mostRows, Reading reading = Reading::Rows)
{
    const TableSchema* schema = table ? &table->schema() : nullptr;
    const TableSchema* made = isOnlyTheEnd(reading) ? nullptr : schema;
    const std::vector<Stored> layout = storedColumns(in, made);
    const quint8 form = in.byte();
    // The design itself is stored row by row.
    if (form > OntoDesign || (form == OntoDesign && isDesign(reading)))
        throw Malformed();
    // Besides its rows, a table stored as its design may name each design row as deleted.
    const qsizetype mostEntries = mostRows + (form == OntoDesign && table ? qsizetype(table->designRowCount()) : 0);
    const size_t markBytes = (layout.size() + 7) / 8;
    // Each stretch holds rows of the table, if only design rows left out, but for the one of a table without rows.
    const qsizetype stretches = in.countUpTo([mostRows] { return std::max<qsizetype>(1, mostRows); });
    std::vector<std::pair<RowForm, RowPointer>> entries;
    QStringList names;
    for (qsizetype stretch = 0; stretch < stretches; ++stretch) {
        in.charge(1);
        const qsizetype count = in.count();
        if (count > mostEntries - qsizetype(entries.size()))
            throw Malformed();
        if (count > 0 && layout.empty())
            throw Malformed();
        in.charge(count * qsizetype(std::max(layout.size(), schema ? schema->columns.size() : 0)));
        const size_t first = entries.size();
        for (qsizetype at = 0; at < count; ++at) {
            const quint8 entryForm = in.byte();
            if (entryForm > ChangedElsewhere ||
                ((entryForm == DroppedDesignRow || entryForm == ChangedElsewhere) && form != OntoDesign))
                throw Malformed();
            entries.emplace_back(RowForm(entryForm), RowPointer());
            if (made)
                names.append(QString());
        }
        std::vector<quint8> marks(size_t(count) * markBytes);
        for (size_t at = 0; at < size_t(count); ++at) {
            quint8* const mark = marks.data() + at * markBytes;
            const RowForm entryForm = entries[first + at].first;
            if (entryForm == WholeRow) {
                std::fill(mark, mark + markBytes, quint8(0xff));
                continue;
            }
            if (entryForm == DroppedDesignRow) {
                mark[0] = 1;
                continue;
            }
            for (size_t byte = 0; byte < markBytes; ++byte)
                mark[byte] = in.byte();
            if ((entryForm == ChangedCells || entryForm == ChangedElsewhere) && !(mark[0] & 1))
                throw Malformed();
        }
        const auto isStored = [&](size_t at, size_t column) {
            return (marks[at * markBytes + column / 8] & (1 << (column % 8))) != 0;
        };
        const auto cellOf = [&](const Stored& stored, RowPointer& row) -> void* {
            return stored.column && row ? stored.column->cell(*row) : nullptr;
        };
        // Only passing over a stretch of whole rows, each column's cells are passed over one after the other.
        const bool isPassedWhole = !made && std::all_of(entries.begin() + qsizetype(first), entries.end(),
                                                        [](const auto& entry) { return entry.first == WholeRow; });
        if (isPassedWhole) {
            for (const Stored& stored : layout) {
                TextsAbove above{.isPassedOver = true};
                in.passCells(stored.kind, count, above);
            }
            continue;
        }
        // The names first: a changed design row starts as the present design's row of its name, if it has one.
        TextsAbove namesAbove{.isPassedOver = !made};
        for (size_t at = 0; at < size_t(count); ++at) {
            auto& [entryForm, row] = entries[first + at];
            const bool isNamed =
                entryForm == ChangedCells || entryForm == ChangedElsewhere || entryForm == DroppedDesignRow;
            if (made && !isNamed)
                row = made->create();
            if (!isStored(at, 0))
                continue;
            if (!isNamed) {
                in.cell(layout.front().kind, cellOf(layout.front(), row), namesAbove);
                continue;
            }
            if (layout.front().kind != ColumnKind::String)
                throw Malformed();
            if (!made) {
                in.cell(ColumnKind::String, nullptr, namesAbove);
                continue;
            }
            QString& name = names[qsizetype(first + at)];
            in.cell(ColumnKind::String, &name, namesAbove);
            if (entryForm == DroppedDesignRow)
                continue;
            const RowBase* design = reading == Reading::Rows ? table->designRow(name) : nullptr;
            row = design ? made->clone(*design) : made->create();
            if (void* cell = cellOf(layout.front(), row))
                *static_cast<QString*>(cell) = name;
        }
        for (size_t column = 1; column < layout.size(); ++column) {
            // A column that we no longer have fills no row.
            TextsAbove above{.isPassedOver = !made || !layout[column].column};
            for (size_t at = 0; at < size_t(count); ++at) {
                if (isStored(at, column) && entries[first + at].first != DroppedDesignRow)
                    in.cell(layout[column].kind, cellOf(layout[column], entries[first + at].second), above);
            }
        }
    }
    if (!made)
        return {};
    if (form == OntoDesign)
        return ontoDesign(in, *table, std::move(entries), names, mostRows);
    std::vector<RowPointer> rows;
    rows.reserve(entries.size());
    for (auto& [entryForm, row] : entries)
        rows.push_back(std::move(row));
    return rows;
}

std::vector<RowPointer> readRowsOf(Reader& in, const Table* table, quint32 version, qsizetype mostRows,
                                   Reading reading = Reading::Rows)
{
    return version > rowByRowVersion ? readTable(in, table, mostRows, reading)
                                     : readRows(in, table, version, mostRows, reading);
}

// The lowest level makes the rows several times smaller, in a few milliseconds away from the game's thread. Helper
// threads of its own cost more to start than they save on a snapshot of this size, and the context, with its tables,
// serves every snapshot, since the writing thread lives only while it writes.
QByteArray compress(ZSTD_CCtx* context, QByteArrayView rows)
{
    QByteArray packed(qsizetype(ZSTD_compressBound(size_t(rows.size()))), Qt::Uninitialized);
    ZSTD_CCtx_reset(context, ZSTD_reset_session_and_parameters);
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, 1);
    const size_t size = ZSTD_compress2(context, packed.data(), size_t(packed.size()), rows.data(), size_t(rows.size()));
    if (ZSTD_isError(size))
        qFatal("compressing a snapshot failed: %s", ZSTD_getErrorName(size));
    packed.resize(qsizetype(size));
    return packed;
}

// Pieces of rows that follow each other, and the frame that they were compressed into.
struct Frame {
    QByteArrayList pieces;
    QByteArray packed;
};

// A piece that the last snapshot held is the same block of bytes, which its frame keeps alive, so that no other piece
// can take its place in memory. Small pieces are compared by what they hold.
bool isSame(const QByteArrayList& pieces, const QByteArrayList& before)
{
    constexpr qsizetype smallPiece = 1 << 10;
    return std::ranges::equal(pieces, before, [](const QByteArray& piece, const QByteArray& old) {
        return piece.size() == old.size() &&
               (piece.constData() == old.constData() || (piece.size() < smallPiece && piece == old));
    });
}

// The rows are compressed in frames of a few stretches, which follow each other and read as one. A frame whose pieces
// are all as the last snapshot had them is not compressed again: most saves change a few rows.
QByteArray pack(const QByteArrayList& pieces)
{
    constexpr qsizetype smallestFrame = 48 << 10;
    // Never freed: the last files may be written while the program's statics are being torn down.
    static std::mutex sharing;
    static ZSTD_CCtx* const context = ZSTD_createCCtx();
    static auto* const kept = new std::vector<Frame>;
    const std::lock_guard lock(sharing);

    qsizetype unpackedSize = 0;
    for (const QByteArray& piece : pieces)
        unpackedSize += piece.size();
    const auto size = quint32(unpackedSize);
    QByteArray block(reinterpret_cast<const char*>(&size), sizeof size);
    std::vector<Frame> used;
    QByteArrayList gathered;
    qsizetype gatheredSize = 0;
    for (qsizetype at = 0; at < pieces.size(); ++at) {
        gathered.append(pieces[at]);
        gatheredSize += pieces[at].size();
        if (gatheredSize < smallestFrame && at + 1 < pieces.size())
            continue;
        const size_t place = used.size();
        const bool isKept = place < kept->size() && isSame(gathered, (*kept)[place].pieces);
        Frame frame = isKept ? (*kept)[place] : Frame{gathered, compress(context, gathered.join())};
        block += frame.packed;
        used.push_back(std::move(frame));
        gathered.clear();
        gatheredSize = 0;
    }
    *kept = std::move(used);
    seal(block, formatVersion);
    return block;
}

// Where each frame lies in the packed bytes and in the rows, if every frame tells its size.
struct FramePlace {
    QByteArrayView packed;
    char* rows;
    size_t size;
};

std::optional<std::vector<FramePlace>> framePlaces(QByteArrayView packed, QByteArray& payload)
{
    std::vector<FramePlace> places;
    size_t filled = 0;
    while (!packed.isEmpty()) {
        const size_t length = ZSTD_findFrameCompressedSize(packed.data(), size_t(packed.size()));
        if (ZSTD_isError(length))
            throw Malformed();
        const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), length);
        if (size == ZSTD_CONTENTSIZE_UNKNOWN)
            return std::nullopt;
        if (size == ZSTD_CONTENTSIZE_ERROR || size > size_t(payload.size()) - filled)
            throw Malformed();
        places.push_back({packed.first(qsizetype(length)), payload.data() + filled, size_t(size)});
        filled += size_t(size);
        packed = packed.sliced(qsizetype(length));
    }
    if (filled != size_t(payload.size()))
        throw Malformed();
    return places;
}

// The frames are unpacked side by side: the design data alone has a few dozen, and the title waits for them.
QByteArray unpack(QByteArrayView packed)
{
    Reader in(packed, formatVersion);
    quint32 size = 0;
    in.read(&size);
    if (size > largestUnpacked || size > std::max(leastUnpackedAllowed, mostUnpackedPerByte * packed.size()))
        throw Malformed();
    const QByteArrayView frames = packed.sliced(sizeof size);
    QByteArray payload(qsizetype(size), Qt::Uninitialized);
    if (const auto places = framePlaces(frames, payload)) {
        std::atomic<bool> isMalformed = false;
        shareAmongThreads(places->size(), mostReaders, framesForAThread, [&](size_t at) {
            const FramePlace& place = (*places)[at];
            const size_t unpacked =
                ZSTD_decompress(place.rows, place.size, place.packed.data(), size_t(place.packed.size()));
            if (ZSTD_isError(unpacked) || unpacked != place.size)
                isMalformed = true;
        });
        if (isMalformed)
            throw Malformed();
        return payload;
    }
    const size_t unpacked = ZSTD_decompress(payload.data(), size, frames.data(), size_t(frames.size()));
    if (ZSTD_isError(unpacked) || unpacked != size)
        throw Malformed();
    return payload;
}

} // namespace

Table* TableStore::table(const QString& name) const
{
    const auto found = std::ranges::find_if(m_tables, [&](const Table* table) { return table->schema().name == name; });
    return found == m_tables.end() ? nullptr : *found;
}

// A table's stretches in their order, each as long as its rows, and how its rows lie.
struct TableStore::Written {
    std::map<const Table*, std::vector<WrittenStretch>> stretches;
    std::map<const Table*, std::unique_ptr<const Layout>> layouts;
    // With the count of rows and the form that each was written for.
    std::map<const Table*, std::tuple<size_t, TableForm, QByteArray>> heads;
};

QByteArrayList TableStore::rows(Scope scope) const
{
    std::vector<Table*> chosen = m_tables;
    if (scope == Scope::SavedTables)
        std::erase_if(chosen, [](const Table* table) { return !table->schema().isSaved; });

    const bool isAgainstDesign = scope == Scope::SavedTables;
    if (!m_written)
        m_written = std::make_shared<Written>();
    std::vector<Stretch> stretches;
    std::vector<Stretch*> changed;
    for (const Table* table : chosen) {
        if (isAgainstDesign)
            table->designRow({}); // Indexed now, before several threads look.
        std::unique_ptr<const Layout>& layout = m_written->layouts[table];
        if (!layout)
            layout = std::make_unique<const Layout>(*table);
        const size_t rows = table->rows().size();
        const auto written = m_written->stretches.find(table);
        const size_t first = stretches.size();
        for (size_t from = 0; from == 0 || from < rows; from += rowsInAStretch) {
            stretches.push_back({table, layout.get(), from, std::min(rows, from + rowsInAStretch)});
            Stretch& stretch = stretches.back();
            stretch.now.isLast = stretch.to == rows;
            if (isAgainstDesign && written != m_written->stretches.end() &&
                from / rowsInAStretch < written->second.size())
                stretch.before = &written->second[from / rowsInAStretch];
        }
        const std::span tableStretches(stretches.begin() + qsizetype(first), stretches.end());

        // A design whose rows can each be found by their names is the ground of its table's rows, and a stretch then
        // rests on where the rows before it have come to in the design.
        const bool isOntoDesign = isAgainstDesign && table->designRowCount() > 0 && table->hasDistinctDesignNames();
        int last = -1;
        for (Stretch& stretch : tableStretches) {
            stretch.isOntoDesign = isOntoDesign;
            stretch.now.placeBefore = last;
            stretch.isAsBefore = stretch.before && isAsWritten(stretch) &&
                                 (!isOntoDesign || (stretch.before->placeBefore == last &&
                                                    stretch.before->isLast == stretch.now.isLast));
            if (isOntoDesign) {
                last = stretch.isAsBefore ? stretch.before->placeAfter
                                          : placeAfter(*table, stretch.from, stretch.to, last, stretch.places);
                stretch.now.placeAfter = last;
            }
        }

        // A table's head changes only with its count of rows and its form.
        const auto form = isOntoDesign ? OntoDesign : EveryRow;
        auto& [rowsWritten, formWritten, head] = m_written->heads[table];
        if (head.isEmpty() || rowsWritten != rows || formWritten != form) {
            Writer out;
            writeHead(out, *table, form, tableStretches.size());
            head = out.finish();
            rowsWritten = rows;
            formWritten = form;
        }
        tableStretches.front().head = head;
    }

    for (Stretch& stretch : stretches) {
        if (!stretch.isAsBefore)
            changed.push_back(&stretch);
    }
    // The game waits while its rows are written, so a great change is shared among several threads.
    shareAmongThreads(changed.size(), mostWriters, rowsForAThread / rowsInAStretch,
                      [&](size_t at) { write(*changed[at], isAgainstDesign); });

    Writer out;
    out.count(chosen.size());
    QByteArrayList pieces{out.finish()};
    pieces.reserve(qsizetype(1 + chosen.size() + stretches.size()));
    for (const Stretch& stretch : stretches) {
        if (!stretch.head.isEmpty())
            pieces.append(stretch.head);
        pieces.append(stretch.isAsBefore ? stretch.before->bytes : stretch.now.bytes);
    }
    if (!isAgainstDesign)
        return pieces;
    // A stretch that is as it was written stays where it lies; what was written of the others takes the place of what
    // was written before.
    for (Stretch& stretch : stretches) {
        std::vector<WrittenStretch>& written = m_written->stretches[stretch.table];
        if (stretch.from == 0)
            written.resize(std::max<size_t>(1, (stretch.table->rows().size() + rowsInAStretch - 1) / rowsInAStretch));
        if (!stretch.isAsBefore)
            written[stretch.from / rowsInAStretch] = std::move(stretch.now);
    }
    return pieces;
}

QByteArray TableStore::sealRows(const QByteArrayList& rows)
{
    return pack(rows);
}

QByteArray TableStore::snapshot(Scope scope) const
{
    return sealRows(rows(scope));
}

Status TableStore::restore(const QByteArray& snapshot, Holding holding)
{
    return read(snapshot, holding == Holding::SavedGame ? Content::SavedGame : Content::Snapshot);
}

Status TableStore::read(const QByteArray& snapshot, Content content)
{
    QByteArrayView payload;
    quint32 version = 0;
    if (Status status = unseal(snapshot, formatVersion, payload, &version); !status)
        return status;

    // Each table's bytes are found first, and its rows then read on one of several threads: the design data alone
    // holds tens of thousands of rows, for which the title waits.
    struct Part {
        const Table* table;
        QByteArrayView bytes;
        std::vector<RowPointer> rows;
        bool isMalformed = false;
    };
    std::vector<Part> parts;
    std::map<const Table*, std::vector<RowPointer>> staged;
    const bool isTheDesign = content == Content::WholeDesign;
    try {
        QByteArray unpacked;
        if (version != wholeRowsVersion) {
            unpacked = unpack(payload);
            payload = unpacked;
        }
        Reader in(payload, version);
        for (qsizetype left = in.count(); left > 0; --left) {
            const Table* known = table(in.text());
            const qsizetype from = payload.size() - in.left();
            readRowsOf(in, known, version, mostRowsOf(known), isTheDesign ? Reading::EndOfDesign : Reading::EndOnly);
            parts.push_back({known, payload.sliced(from, payload.size() - in.left() - from)});
            if (known)
                known->designRow({}); // Indexed now, before several threads look.
        }
        // Bytes beyond the tables, or a table that can never be empty without its rows, make no snapshot of ours.
        if (!in.isAtEnd())
            throw Malformed();
        std::vector<Part*> largestFirst;
        for (Part& part : parts)
            largestFirst.push_back(&part);
        std::ranges::stable_sort(largestFirst, std::ranges::greater(),
                                 [](const Part* part) { return part->bytes.size(); });
        shareAmongThreads(largestFirst.size(), mostReaders, 1, [&](size_t at) {
            Part& part = *largestFirst[at];
            if (!part.table)
                return;
            try {
                Reader in(part.bytes, version, payload.size());
                part.rows = readRowsOf(in, part.table, version, mostRowsOf(part.table),
                                       isTheDesign ? Reading::DesignRows : Reading::Rows);
            } catch (const Malformed&) {
                part.isMalformed = true;
            }
        });
        for (Part& part : parts) {
            if (part.isMalformed)
                throw Malformed();
            staged[part.table] = std::move(part.rows);
        }
        for (const Table* table : m_tablesWithRows) {
            const auto rows = staged.find(table);
            if (rows == staged.end() ? content == Content::SavedGame && version == formatVersion : rows->second.empty())
                throw Malformed();
        }
    } catch (const Malformed&) {
        return Status::failure("the file is not a snapshot of tables");
    }
    if (content == Content::WholeDesign) {
        for (const Table* table : m_tables) {
            if (!staged.contains(table))
                return Status::failure("the design data lacks the table " + table->schema().name);
        }
    }

    for (Table* table : m_tables) {
        if (const auto rows = staged.find(table); rows != staged.end())
            table->replaceRows(std::move(rows->second));
        else
            table->resetToDesign();
    }
    forgetWritten();
    return Status::ok();
}

Status TableStore::loadDesign(const QByteArray& snapshot, DesignReading reading)
{
    // Nothing may be reading the design that is about to be replaced.
    if (m_readingBehind.valid())
        m_readingBehind.wait();
    if (reading == DesignReading::WhenFirstUsed) {
        if (Status status = deferDesign(snapshot); !status)
            return status;
    } else {
        if (Status status = read(snapshot, Content::WholeDesign); !status)
            return status;
        for (Table* table : m_tables)
            table->keepAsDesign();
    }
    m_hasDesign = true;
    return Status::ok();
}

// The whole snapshot is unpacked and walked through at once, with every check and charge that reading its rows makes,
// so that each table's rows can be read later by themselves, and without fail.
Status TableStore::deferDesign(const QByteArray& snapshot)
{
    QByteArrayView payload;
    quint32 version = 0;
    if (Status status = unseal(snapshot, formatVersion, payload, &version); !status)
        return status;
    std::map<Table*, QByteArrayView> found;
    try {
        // Kept by every table's reader until the last has read its rows.
        const auto kept =
            std::make_shared<const QByteArray>(version == wholeRowsVersion ? payload.toByteArray() : unpack(payload));
        const QByteArrayView rows = *kept;
        Reader in(rows, version);
        for (qsizetype left = in.count(); left > 0; --left) {
            Table* known = table(in.text());
            const qsizetype from = rows.size() - in.left();
            readRowsOf(in, known, version, largestWorld, Reading::EndOfDesign);
            if (known)
                found[known] = rows.sliced(from, rows.size() - in.left() - from);
        }
        if (!in.isAtEnd())
            throw Malformed();
        for (Table* table : m_tables) {
            if (!found.contains(table))
                return Status::failure("the design data lacks the table " + table->schema().name);
        }
        for (const auto& place : found) {
            Table* const table = place.first;
            const QByteArrayView bytes = place.second;
            table->deferDesign([kept, table, bytes, version] {
                try {
                    Reader in(bytes, version, kept->size());
                    return readRowsOf(in, table, version, largestWorld, Reading::DesignRows);
                } catch (const Malformed&) {
                    // The walk through the whole snapshot made the same checks and charged more.
                    qFatal("the design data's table %s cannot be read", qUtf8Printable(table->schema().name));
                }
            });
        }
    } catch (const Malformed&) {
        return Status::failure("the file is not a snapshot of tables");
    }
    forgetWritten();
    return Status::ok();
}

void TableStore::readDesignBehind()
{
    m_readingBehind = std::async(std::launch::async, [tables = m_tables] {
        shareAmongThreads(tables.size(), mostReaders, 1, [&](size_t at) { tables[at]->readDesign(); });
    });
}

qsizetype TableStore::mostRowsOf(const Table* table) const
{
    if (!table || !m_hasDesign)
        return largestWorld;
    return qsizetype(table->designRowCount()) + mostRowsMadeInPlay;
}

void TableStore::resetToDesign()
{
    for (Table* table : m_tables)
        table->resetToDesign();
    forgetWritten();
}

void TableStore::forgetWritten()
{
    // The copies would keep the texts of rows that are gone, and a new design would be compared against.
    m_written.reset();
}

} // namespace liunian
