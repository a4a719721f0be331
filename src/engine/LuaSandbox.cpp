#include "engine/LuaSandbox.h"

#include "engine/files.h"

#include <QDirIterator>
#include <QScopeGuard>
#include <lua.hpp>

namespace liunian {
namespace {

constexpr int instructionsPerStrike = 100'000;
constexpr int strikesAllowed = 200;
constexpr const char* usedFiles = "liunian.used";

int refuseGlobal(lua_State* state)
{
    return luaL_error(state, "unknown global '%s'", luaL_tolstring(state, 2, nullptr));
}

int callFunction(lua_State* state)
{
    return (*static_cast<LuaSandbox::Function*>(lua_touserdata(state, lua_upvalueindex(1))))(state);
}

int loadChunk(lua_State* state, const QByteArray& source, const QByteArray& name)
{
    return luaL_loadbufferx(state, source.constData(), source.size(), name.constData(), "t");
}

} // namespace

LuaSandbox::LuaSandbox(const QString& folder) : m_folder(folder), m_state(luaL_newstate())
{
    *static_cast<LuaSandbox**>(lua_getextraspace(m_state)) = this;
    const auto watchdog = [](lua_State* state, lua_Debug*) {
        if (++(*static_cast<LuaSandbox**>(lua_getextraspace(state)))->m_strikes > strikesAllowed)
            luaL_error(state, "%s: the script runs without end", qUtf8Printable(where(state)));
    };
    lua_sethook(m_state, watchdog, LUA_MASKCOUNT, instructionsPerStrike);

    restrictGlobals();
    define("use", [this](lua_State* state) { return use(state); });
}

LuaSandbox::~LuaSandbox()
{
    lua_close(m_state);
}

void LuaSandbox::restrictGlobals()
{
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                  {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const luaL_Reg& library : libraries)
        luaL_requiref(m_state, library.name, library.func, 1);

    // A protected call could swallow the watchdog's error, and Lua's own dice would escape the game's seed.
    for (const char* name : {"dofile", "loadfile", "load", "collectgarbage", "pcall", "xpcall"}) {
        lua_pushnil(m_state);
        lua_setglobal(m_state, name);
    }
    lua_getglobal(m_state, LUA_MATHLIBNAME);
    for (const char* name : {"random", "randomseed"}) {
        lua_pushnil(m_state);
        lua_setfield(m_state, -2, name);
    }

    lua_pushglobaltable(m_state);
    lua_newtable(m_state);
    for (const char* event : {"__index", "__newindex"}) {
        lua_pushcfunction(m_state, refuseGlobal);
        lua_setfield(m_state, -2, event);
    }
    lua_setmetatable(m_state, -2);
    lua_settop(m_state, 0);
}

void LuaSandbox::define(const char* name, Function function)
{
    lua_pushglobaltable(m_state);
    lua_pushstring(m_state, name);
    lua_pushlightuserdata(m_state, &m_functions.emplace_back(std::move(function)));
    lua_pushcclosure(m_state, callFunction, 1);
    lua_rawset(m_state, -3);
    lua_pop(m_state, 1);
}

int LuaSandbox::use(lua_State* state)
{
    const char* name = luaL_checkstring(state, 1);
    luaL_getsubtable(state, LUA_REGISTRYINDEX, usedFiles);
    if (lua_getfield(state, -1, name) != LUA_TNIL)
        return 1;
    lua_pop(state, 1);

    const QString file = QString::fromUtf8(name) + ".lua";
    if (file.contains(".."))
        return luaL_error(state, "'%s' lies outside the content folder", name);
    if (m_filesRunning.contains(file))
        return luaL_error(state, "'%s' uses itself", name);
    QByteArray source;
    if (const Status status = readFile(m_folder + '/' + file, source); !status)
        return luaL_error(state, "%s", qUtf8Printable(status.message()));
    if (loadChunk(state, source, '@' + file.toUtf8()) != LUA_OK)
        return lua_error(state);

    m_filesRunning.insert(file);
    const auto leave = qScopeGuard([&] { m_filesRunning.remove(file); });
    lua_call(state, 0, 1);
    if (lua_isnil(state, -1)) {
        lua_pop(state, 1);
        lua_pushboolean(state, true);
    }
    lua_pushvalue(state, -1);
    lua_setfield(state, -3, name);
    return 1;
}

Status LuaSandbox::finishCall(int status)
{
    if (status == LUA_OK)
        return Status::ok();
    const QString message = toText(m_state, -1);
    lua_pop(m_state, 1);
    return Status::failure(message);
}

Status LuaSandbox::runText(const QByteArray& source, const QString& name)
{
    resetWatchdog();
    const int status = loadChunk(m_state, source, '=' + name.toUtf8());
    return finishCall(status == LUA_OK ? lua_pcall(m_state, 0, 0, 0) : status);
}

Status LuaSandbox::runFolder()
{
    QStringList names;
    for (QDirIterator files(m_folder, {"*.lua"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        names << files.next().sliced(m_folder.size() + 1).chopped(4);
    names.sort();

    QStringList failures;
    for (const QString& name : names) {
        resetWatchdog();
        lua_getglobal(m_state, "use");
        pushText(m_state, name);
        if (const Status status = finishCall(lua_pcall(m_state, 1, 0, 0)); !status)
            failures << status.message();
    }
    failures.removeDuplicates();
    return failures.isEmpty() ? Status::ok() : Status::failure(failures.join('\n'));
}

QString LuaSandbox::where(lua_State* state, bool outermost)
{
    QString place;
    lua_Debug frame;
    for (int level = 0; lua_getstack(state, level, &frame); ++level) {
        lua_getinfo(state, "Sl", &frame);
        if (frame.source[0] != '@')
            continue;
        place = QString("%1:%2").arg(QString::fromUtf8(frame.source + 1)).arg(frame.currentline);
        if (!outermost || qstrcmp(frame.what, "main") == 0)
            break;
    }
    return place;
}

QString LuaSandbox::toText(lua_State* state, int index)
{
    size_t size = 0;
    const char* text = luaL_tolstring(state, index, &size);
    QString result = QString::fromUtf8(text, static_cast<qsizetype>(size));
    lua_pop(state, 1);
    return result;
}

void LuaSandbox::pushText(lua_State* state, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    lua_pushlstring(state, bytes.constData(), bytes.size());
}

QVariant LuaSandbox::toValue(lua_State* state, int index)
{
    switch (lua_type(state, index)) {
    case LUA_TBOOLEAN: return lua_toboolean(state, index) != 0;
    case LUA_TSTRING: return toText(state, index);
    case LUA_TNUMBER:
        return lua_isinteger(state, index) ? QVariant(lua_tointeger(state, index))
                                           : QVariant(lua_tonumber(state, index));
    default: return {};
    }
}

void LuaSandbox::pushValue(lua_State* state, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType: return lua_pushnil(state);
    case QMetaType::Bool: return lua_pushboolean(state, value.toBool());
    case QMetaType::QString: return pushText(state, value.toString());
    case QMetaType::Float:
    case QMetaType::Double: return lua_pushnumber(state, value.toDouble());
    default: return lua_pushinteger(state, value.toLongLong());
    }
}

} // namespace liunian
