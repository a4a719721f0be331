#include "engine/TableStore.h"

#include "engine/files.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

namespace liunian {
namespace {

constexpr quint32 formatVersion = 1;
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
        seal(m_bytes, formatVersion);
        return std::move(m_bytes);
    }

    // Seven bits a byte: nearly every count takes one.
    void count(size_t value)
    {
        for (; value >= 0x80; value >>= 7)
            byte(static_cast<quint8>(value | 0x80));
        byte(static_cast<quint8>(value));
    }
    void byte(quint8 value) { write(&value); }

    template <Plain T>
    void write(const T* value)
    {
        raw(value, sizeof(T));
    }
    void write(const QString* text)
    {
        count(text->size());
        raw(text->constData(), text->size() * 2);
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

private:
    void raw(const void* data, qsizetype size)
    {
        if (m_size + size > m_bytes.size()) {
            m_bytes.resize(std::max<qsizetype>(1 << 20, 2 * (m_size + size)));
            m_data = m_bytes.data();
        }
        std::memcpy(m_data + m_size, data, size);
        m_size += size;
    }

    QByteArray m_bytes;
    char* m_data = nullptr;
    qsizetype m_size = 0;
};

struct Malformed {};

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_rest(bytes) {}

    // Whatever is counted takes at least a byte, which bounds what a bad file can make us allocate.
    qsizetype count()
    {
        qsizetype value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const quint8 next = byte();
            value |= qsizetype{next & 0x7f} << shift;
            if (value > m_rest.size())
                break;
            if (next < 0x80)
                return value;
        }
        throw Malformed();
    }
    quint8 byte() { return static_cast<quint8>(*take(1)); }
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
    void read(QString* text)
    {
        if (const qsizetype length = count()) {
            *text = QString(length, Qt::Uninitialized);
            std::memcpy(static_cast<void*>(text->data()), take(length * 2), length * 2);
        }
    }
    template <class T>
    void read(QList<T>* list)
    {
        list->resize(count());
        for (T& entry : *list)
            read(&entry);
    }
    template <class T>
    void read(QMap<QString, T>* map)
    {
        for (qsizetype left = count(); left > 0; --left)
            read(&(*map)[text()]);
    }

private:
    const char* take(qsizetype size)
    {
        if (size > m_rest.size())
            throw Malformed();
        return std::exchange(m_rest, m_rest.sliced(size)).data();
    }

    QByteArrayView m_rest;
};

void writeTable(Writer& out, const Table& table)
{
    const TableSchema& schema = table.schema();
    out.write(&schema.name);
    out.count(schema.columns.size());
    for (const Column& column : schema.columns) {
        out.write(&column.name);
        out.byte(static_cast<quint8>(column.kind));
    }
    out.count(table.rows().size());
    for (const RowPointer& row : table.rows()) {
        for (const Column& column : schema.columns)
            withCellType(column.kind, [&]<class T>(T*) { out.write(static_cast<const T*>(column.cell(*row))); });
    }
}

// Cells of a table or column that the game no longer has are read and dropped.
std::vector<RowPointer> readRows(Reader& in, const TableSchema* schema)
{
    struct Stored {
        ColumnKind kind;
        const Column* column;
    };
    std::vector<Stored> layout(in.count());
    for (Stored& stored : layout) {
        const QString name = in.text();
        stored.kind = static_cast<ColumnKind>(in.byte());
        if (stored.kind > ColumnKind::StringMap)
            throw Malformed();
        const Column* column = schema ? schema->column(name) : nullptr;
        stored.column = column && column->kind == stored.kind ? column : nullptr;
    }

    std::vector<RowPointer> rows(in.count());
    for (RowPointer& row : rows) {
        if (schema)
            row = schema->create();
        for (const Stored& stored : layout) {
            withCellType(stored.kind, [&]<class T>(T*) {
                T dropped{};
                in.read(stored.column ? static_cast<T*>(stored.column->cell(*row)) : &dropped);
            });
        }
    }
    return rows;
}

} // namespace

Table* TableStore::table(const QString& name) const
{
    const auto found = std::ranges::find_if(m_tables, [&](const Table* table) { return table->schema().name == name; });
    return found == m_tables.end() ? nullptr : *found;
}

QByteArray TableStore::snapshot(Scope scope) const
{
    std::vector<Table*> chosen = m_tables;
    if (scope == Scope::SavedTables)
        std::erase_if(chosen, [](const Table* table) { return !table->schema().isSaved; });

    Writer out;
    out.count(chosen.size());
    for (const Table* table : chosen)
        writeTable(out, *table);
    return out.finish();
}

Status TableStore::restore(const QByteArray& snapshot)
{
    QByteArrayView payload;
    if (Status status = unseal(snapshot, formatVersion, payload); !status)
        return status;

    std::map<const Table*, std::vector<RowPointer>> staged;
    try {
        Reader in(payload);
        for (qsizetype left = in.count(); left > 0; --left) {
            const Table* known = table(in.text());
            staged[known] = readRows(in, known ? &known->schema() : nullptr);
        }
    } catch (const Malformed&) {
        return Status::failure("the file is not a snapshot of tables");
    }

    for (Table* table : m_tables) {
        if (const auto rows = staged.find(table); rows != staged.end())
            table->replaceRows(std::move(rows->second));
        else
            table->resetToDesign();
    }
    return Status::ok();
}

Status TableStore::loadDesign(const QByteArray& snapshot)
{
    if (Status status = restore(snapshot); !status)
        return status;
    for (Table* table : m_tables)
        table->keepAsDesign();
    return Status::ok();
}

void TableStore::resetToDesign()
{
    for (Table* table : m_tables)
        table->resetToDesign();
}

} // namespace liunian
