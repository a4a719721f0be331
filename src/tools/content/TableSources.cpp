/*
 * Runs the Lua files of a folder and turns the tables they pass to row, rows and amend into typed
 * rows of the store. Rows are filled as soon as they are given, while amendments wait in a queue
 * until the whole folder has run, so a file may amend a row that a later file adds. Every cell
 * passes through takeCell, which picks the reader for its column's kind. Faults gather in one list
 * along the way, and read() joins them into its status.
 */
#include "tools/content/TableSources.h"
#include "engine/Row.h"
#include "tables/tables.h"

#include <cstring>
#include <lua.hpp>

namespace liunian {
namespace {

// Each takes the value on top of the Lua stack, and fails if it is of another type.
bool take(lua_State* state, QString& text)
{
    text = LuaSandbox::toText(state, -1);
    return lua_type(state, -1) == LUA_TSTRING;
}

template <std::signed_integral T>
bool take(lua_State* state, T& number)
{
    // The type check refuses the text "3", which Lua would convert, while 3.0 passes as whole. The
    // last comparison catches narrowing: 3000000000 in an int becomes -1294967296, which differs,
    // so it is refused.
    int isWhole = 0;
    const lua_Integer value = lua_tointegerx(state, -1, &isWhole);
    number = static_cast<T>(value);
    return lua_type(state, -1) == LUA_TNUMBER && isWhole && number == value;
}

bool take(lua_State* state, float& number)
{
    number = static_cast<float>(lua_tonumber(state, -1));
    return lua_type(state, -1) == LUA_TNUMBER;
}

bool take(lua_State* state, bool& flag)
{
    // Lua counts everything but nil and false as true, even 0, so only the type check keeps such
    // values out.
    flag = lua_toboolean(state, -1) != 0;
    return lua_isboolean(state, -1);
}

template <class T>
bool take(lua_State* state, QList<T>& list)
{
    bool isValid = lua_istable(state, -1);
    list.resize(isValid ? static_cast<qsizetype>(lua_rawlen(state, -1)) : 0);
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Lua counts from 1 and the list from 0. The element must be on top for the inner take,
        // and popped to bring the list back there.
        lua_rawgeti(state, -1, i + 1);
        isValid &= take(state, list[i]);
        lua_pop(state, 1);
    }
    return isValid;
}

template <class T>
bool take(lua_State* state, QMap<QString, T>& map)
{
    if (!lua_istable(state, -1))
        return false;
    bool isValid = true;
    // lua_next needs the key left on the stack, so only the value is popped. The map is not
    // emptied first: an amendment adds or replaces entries and leaves the others, whereas a list
    // is replaced whole.
    for (lua_pushnil(state); lua_next(state, -2); lua_pop(state, 1))
        isValid &= take(state, map[LuaSandbox::toText(state, -2)]);
    return isValid;
}

bool takeCell(lua_State* state, const Column& column, void* cell)
{
    switch (column.kind) {
    case ColumnKind::String: return take(state, *static_cast<QString*>(cell));
    case ColumnKind::Int: return take(state, *static_cast<int*>(cell));
    case ColumnKind::Long: return take(state, *static_cast<qint64*>(cell));
    case ColumnKind::Float: return take(state, *static_cast<float*>(cell));
    case ColumnKind::Bool: return take(state, *static_cast<bool*>(cell));
    case ColumnKind::Ints: return take(state, *static_cast<QList<int>*>(cell));
    case ColumnKind::Strings: return take(state, *static_cast<QStringList*>(cell));
    case ColumnKind::IntMap: return take(state, *static_cast<IntMap*>(cell));
    case ColumnKind::StringMap: return take(state, *static_cast<StringMap*>(cell));
    case ColumnKind::Enum: break;
    }
    const std::optional<int> member = column.enumeration->valueOf(LuaSandbox::toText(state, -1));
    // The cell's own enum type is unknown at this point, so its number is copied as the bytes of
    // an int. An unknown name leaves the cell as it was.
    if (member)
        std::memcpy(cell, &*member, sizeof(int));
    return member.has_value();
}

// The design's sources build tables of thousands of rows at a time, far more than any conversation.
constexpr size_t mostSourceMemory = 256 << 20;

} // namespace

TableSources::TableSources(TableStore& store, const QString& folder) : m_store(store), m_lua(folder, mostSourceMemory)
{
    m_lua.define("row", [this](lua_State* state) {
        // Brings the row to the top, where addRow looks for it; a row left out becomes nil and is
        // refused there.
        lua_settop(state, 2);
        addRow(state, tableArgument(state));
        return 0;
    });
    m_lua.define("rows", [this](lua_State* state) {
        Table& table = tableArgument(state);
        luaL_checktype(state, 2, LUA_TTABLE);
        for (int i = 1; lua_rawgeti(state, 2, i) != LUA_TNIL; ++i) {
            addRow(state, table);
            lua_pop(state, 1);
        }
        return 0;
    });
    m_lua.define("amend", [this](lua_State* state) {
        luaL_checktype(state, 3, LUA_TTABLE);
        lua_settop(state, 3);
        // luaL_ref pops the top value, hence the cut to three arguments above. The reference keeps
        // the cells from Lua's collector until they are applied, and the origin is taken now
        // because the calling line is known only during the call.
        m_amendments.push_back({&tableArgument(state), luaL_checkstring(state, 2), luaL_ref(state, LUA_REGISTRYINDEX),
                                LuaSandbox::where(state, true)});
        return 0;
    });
}

Status TableSources::read()
{
    if (const Status status = m_lua.runFolder(); !status)
        m_faults << status.message();
    // Runs even after a failed folder, so that its faults are reported in the same go.
    applyAmendments();
    return m_faults.isEmpty() ? Status::ok() : Status::failure(m_faults.join('\n'));
}

QString TableSources::originOf(const RowBase& row) const
{
    // Rows are known by their address. An amended row keeps the place where it was first written.
    const auto found = m_origins.find(&row);
    return found == m_origins.end() ? "generated" : found->second.second;
}

Table& TableSources::tableArgument(lua_State* state) const
{
    Table* table = m_store.table(luaL_checkstring(state, 1));
    luaL_argcheck(state, table, 1, "no such table");
    return *table;
}

void TableSources::addRow(lua_State* state, Table& table)
{
    // Checked before the append, so that a wrong argument leaves no empty row behind.
    luaL_checktype(state, -1, LUA_TTABLE);
    RowBase* row = table.append();
    const QString origin = LuaSandbox::where(state, true);
    m_origins[row] = {RowPointer(row), origin};
    fill(state, table, *row, origin);
}

void TableSources::fill(lua_State* state, const Table& table, RowBase& row, const QString& origin)
{
    // Held back until all cells are read: Lua gives them in no set order, so the cell that names
    // the row may come after a faulty one.
    QStringList faults;
    for (lua_pushnil(state); lua_next(state, -2); lua_pop(state, 1)) {
        const QString name = LuaSandbox::toText(state, -2);
        const Column* column = table.schema().column(name);
        if (!column)
            faults << name + ": no such column";
        else if (!takeCell(state, *column, column->cell(row)))
            faults << name + ": cannot hold " + LuaSandbox::toText(state, -1);
    }
    // Cells written by name pass by the row's group key.
    table.invalidateGroups();
    for (const QString& fault : faults)
        m_faults << QString("%1: %2 \"%3\", %4").arg(origin, table.schema().name, table.nameOf(row), fault);
}

void TableSources::applyAmendments()
{
    lua_State* state = m_lua.state();
    // Taken in the order of the calls, so the later of two amendments to one cell wins.
    for (const Amendment& amendment : m_amendments) {
        RowBase* row = amendment.table->find(amendment.key);
        if (!row) {
            m_faults << QString("%1: no row \"%2\" to amend").arg(amendment.origin, amendment.key);
            continue;
        }
        lua_rawgeti(state, LUA_REGISTRYINDEX, amendment.cells);
        fill(state, *amendment.table, *row, amendment.origin);
        lua_pop(state, 1);
        // The amendment may have changed the row's own key, and the next one is found by key.
        amendment.table->invalidateNames();
    }
}

} // namespace liunian
