// Reads the authored tables (content/tables/) into the table store, and remembers where each row was written.
#pragma once

#include "engine/LuaSandbox.h"
#include "engine/TableStore.h"
#include "tables/tables.h"

#include <map>

namespace liunian {

class TableSources {
public:
    TableSources(TableStore& store, const QString& folder);

    // Fails with one line for each fault, naming file, row and column.
    Status read();

    // "file:line", or "generated" for a row that no file holds.
    QString originOf(const RowBase& row) const;

private:
    struct Amendment {
        Table* table;
        QString key;
        int cells; // A reference into Lua's registry.
        QString origin;
    };

    Table& tableArgument(lua_State* state) const;
    void addRow(lua_State* state, Table& table);
    void fill(lua_State* state, const Table& table, RowBase& row, const QString& origin);
    void applyAmendments();

    TableStore& m_store;
    LuaSandbox m_lua;
    std::map<const RowBase*, std::pair<RowPointer, QString>> m_origins;
    std::vector<Amendment> m_amendments;
    QStringList m_faults;
};

} // namespace liunian
