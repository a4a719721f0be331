// One table of the store, without knowledge of its row type: an ordered list of rows and a description of their
// columns. Game code uses the typed view in engine/Row.h; this is for the code that treats all tables alike.
#pragma once

#include "engine/enums.h"

#include <QExplicitlySharedDataPointer>
#include <QHash>
#include <QMap>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>

namespace liunian {

using IntMap = QMap<QString, int>;
using StringMap = QMap<QString, QString>;

class Table;

// What every row has besides its cells.
class RowBase : public QSharedData {
public:
    RowBase() = default;
    RowBase(const RowBase& other) : QSharedData(other) {}
    RowBase& operator=(const RowBase&) { return *this; } // Assigning a row copies its cells and keeps its place.
    virtual ~RowBase() = default;

    // The row's position in its table; -1 once it was deleted or the store was reloaded.
    int Index() const { return m_index; }

private:
    friend class Table;
    int m_index = -1;
};

using RowPointer = QExplicitlySharedDataPointer<RowBase>;

// The numbers are stored in saves.
enum class ColumnKind : quint8 { String, Int, Long, Float, Bool, Enum, Ints, Strings, IntMap, StringMap };

struct Column {
    QString name;
    ColumnKind kind;
    void* (*cell)(RowBase&);
    const EnumInfo* enumeration = nullptr;
    // The cell by which the table's rows are grouped, such as an owner: a GroupKey, read as a text.
    bool isGroupKey = false;

    // An enum cell reads as its number.
    QVariant read(const RowBase& row) const;
};

struct TableSchema {
    QString name;
    bool isSaved;
    RowBase* (*create)();
    RowBase* (*clone)(const RowBase&);
    std::vector<Column> columns; // The first is the name key.

    const Column* column(const QString& columnName) const;
};

class Table {
public:
    explicit Table(TableSchema schema);
    Q_DISABLE_COPY_MOVE(Table)

    const TableSchema& schema() const { return m_schema; }
    const std::vector<RowPointer>& rows() const
    {
        if (m_isResetDue)
            copyDesignRows();
        return m_rows;
    }

    RowBase* append();
    RowBase* appendCopyOf(const RowBase& row);
    // Later rows move up by one. Removing a row twice does nothing.
    void remove(RowBase& row);
    // Handles of the old rows stay safe, and report their rows as deleted.
    void replaceRows(std::vector<RowPointer> rows);

    // The first row of that name, or none.
    RowBase* find(const QString& name) const;
    const QString& nameOf(const RowBase& row) const;
    void invalidateNames() { m_isIndexStale = true; }

    // The rows whose group key is `key`, in table order, for a table that has a group key. The reference holds until
    // the next change of rows; an index keeps the groups through new rows, deletions and changed keys.
    const std::vector<RowBase*>& group(const QString& key) const;
    // A row's group key is changing, or a copy of one: both groups are looked for again when they are next asked for.
    void regroup(const QString& from, const QString& to);
    // After a group key was written other than through its GroupKey.
    void invalidateGroups() const { m_groups.clear(); }

    // Makes the present rows those that resetToDesign() brings back. They become the design's own, which nothing
    // changes: their handles report them as deleted, and the table's rows are copies of them, made when next needed.
    void keepAsDesign();
    // Makes what `read` returns the design, and resets the table to it. The design is read when first needed, on the
    // thread that needs it, or by readDesign(), on any thread: two threads that ask at once read it once. Until then
    // the table costs nothing but the function.
    using DesignReader = std::function<std::vector<RowPointer>()>;
    void deferDesign(DesignReader read);
    void readDesign() const;
    // The old rows are gone at once; the copies of the design's are made when the rows are next needed, so that a table
    // that nobody reads before the next reset, or before a snapshot brings its rows, costs nothing.
    void resetToDesign();
    size_t designRowCount() const
    {
        readDesign();
        return m_designRows.size();
    }
    // The first design row of that name, or none. Looking at the design row in the same place first saves a search.
    const RowBase* designRow(const QString& name, int place = -1) const;
    // The place of the first design row of that name, or -1; the place guessed is looked at first.
    int designPlace(const QString& name, int guess = -1) const;
    const RowBase& designRowAt(size_t place) const { return *m_designRows[place]; }
    // Whether every design row can be found by its name, no two sharing one.
    bool hasDistinctDesignNames() const;

private:
    RowBase* adopt(RowBase* row);
    const QString& groupKeyOf(const RowBase& row) const;
    std::vector<RowPointer> copiesOf(const std::vector<RowPointer>& rows) const;
    void copyDesignRows() const;
    void indexDesign() const;
    void forgetDesignIndex();

    TableSchema m_schema;
    // Filled when first asked for after a reset, which is not a change that anyone sees.
    mutable std::vector<RowPointer> m_rows;
    mutable bool m_isResetDue = false;
    struct DeferredDesign {
        std::once_flag once;
        DesignReader read;
    };
    mutable std::unique_ptr<DeferredDesign> m_deferredDesign;
    // Written once more, by whichever thread reads a deferred design; read only after readDesign().
    mutable std::vector<RowPointer> m_designRows;
    mutable QHash<QString, RowBase*> m_firstByName;
    mutable bool m_isIndexStale = true;
    mutable QHash<QString, int> m_designPlaceByName;
    mutable std::vector<bool> m_isFirstOfName;
    mutable bool m_hasDistinctDesignNames = true;
    const Column* m_groupColumn = nullptr;
    // Only the groups asked for since their last change.
    mutable QHash<QString, std::vector<RowBase*>> m_groups;
};

} // namespace liunian
