#include "engine/LuaSandbox.h"

#include "engine/files.h"
#include "engine/lua_patterns.h"

#include <QDirIterator>
#include <QHash>
#include <QScopeGuard>
#include <lua.hpp>

#include <cstdlib>
#include <mutex>

namespace liunian {
namespace {

constexpr int instructionsPerStrike = 100'000;
constexpr int strikesAllowed = 200;
constexpr const char* usedFiles = "liunian.used";

int refuseGlobal(lua_State* state)
{
    return luaL_error(state, "unknown global '%s'", luaL_tolstring(state, 2, nullptr));
}

int refuseChange(lua_State* state)
{
    return luaL_error(state, "%s: the library may not be changed", qUtf8Printable(LuaSandbox::where(state)));
}

// Puts an empty table in place of the library at the top of the stack, which reads through to it and refuses any
// change, so that no script can alter what the next one finds there. Leaves the library on the stack.
void lockLibrary(lua_State* state, const char* name)
{
    lua_newtable(state);
    lua_newtable(state);
    lua_pushvalue(state, -3);
    lua_setfield(state, -2, "__index");
    lua_pushcfunction(state, refuseChange);
    lua_setfield(state, -2, "__newindex");
    lua_pushliteral(state, "locked");
    lua_setfield(state, -2, "__metatable");
    lua_setmetatable(state, -2);
    lua_setglobal(state, name);
}

int callFunction(lua_State* state)
{
    return (*static_cast<LuaSandbox::Function*>(lua_touserdata(state, lua_upvalueindex(1))))(state);
}

int loadChunk(lua_State* state, const QByteArray& source, const QByteArray& name)
{
    return luaL_loadbufferx(state, source.constData(), source.size(), name.constData(), "t");
}

int appendBytes(lua_State*, const void* bytes, size_t size, void* chunk)
{
    static_cast<QByteArray*>(chunk)->append(static_cast<const char*>(bytes), qsizetype(size));
    return 0;
}

// A file's text and what it compiles to, kept from one reading of the folder to the next: the game reads its scripts
// again at every start, and compiling them is most of that. A compiled chunk holds code and constants only; each
// reading runs it afresh in a new state. It is made here from the text, never read from outside, and a file whose text
// has changed is compiled again.
struct Compiled {
    QByteArray source;
    QByteArray chunk;
};

int loadFile(lua_State* state, const QString& path, const QByteArray& source, const QByteArray& name)
{
    static std::mutex sharing;
    static QHash<QString, Compiled> compiled;
    const std::lock_guard lock(sharing);
    if (const auto kept = compiled.constFind(path); kept != compiled.cend() && kept->source == source)
        return luaL_loadbufferx(state, kept->chunk.constData(), kept->chunk.size(), name.constData(), "b");
    if (const int status = loadChunk(state, source, name); status != LUA_OK)
        return status;
    Compiled& made = compiled[path];
    made = {source, {}};
    // With its lines and names, which the messages of faults give.
    lua_dump(state, appendBytes, &made.chunk, /*strip=*/0);
    return LUA_OK;
}

// setmetatable, refusing a finalizer: it would run outside any watch, whenever the collector pleased.
int setMetatable(lua_State* state)
{
    if (lua_istable(state, 2)) {
        lua_pushliteral(state, "__gc");
        if (lua_rawget(state, 2) != LUA_TNIL)
            return luaL_error(state, "%s: a metatable may not have __gc", qUtf8Printable(LuaSandbox::where(state)));
        lua_pop(state, 1);
    }
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, 1);
    return 1;
}

// The message handler of the sandbox's calls: it runs where the error was raised, so it can name the place. A value
// that is no text is not asked to describe itself, since its own __tostring could fail in turn.
int placeFault(lua_State* state)
{
    if (lua_type(state, 1) != LUA_TSTRING)
        lua_pushfstring(state, "%s: the script raised a %s", qUtf8Printable(LuaSandbox::where(state)),
                        luaL_typename(state, 1));
    return 1;
}

int protectedCall(lua_State* state, int arguments)
{
    const int handler = lua_gettop(state) - arguments;
    lua_pushcfunction(state, placeFault);
    lua_insert(state, handler);
    const int status = lua_pcall(state, arguments, 0, handler);
    lua_remove(state, handler);
    return status;
}

int panic(lua_State* state)
{
    qFatal("Lua outside protection: %s", lua_tostring(state, -1));
}

} // namespace

void* LuaSandbox::allocate(void* sandbox, void* block, size_t oldSize, size_t newSize)
{
    auto& self = *static_cast<LuaSandbox*>(sandbox);
    size_t& used = self.m_memory;
    const size_t old = block ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        used -= old;
        return nullptr;
    }
    // Lua raises a memory error, which the script's caller hears of. Before it does, it collects all it can and asks
    // again, which near the limit a loop would have it do for every new value it makes: once refused, the script is
    // refused to the end of its stretch.
    if (newSize > old && (self.m_isMemoryFull || used - old + newSize > self.m_mostMemory)) {
        self.m_isMemoryFull = true;
        return nullptr;
    }
    void* const moved = std::realloc(block, newSize);
    if (moved)
        used = used - old + newSize;
    return moved;
}

LuaSandbox::LuaSandbox(const QString& folder, size_t mostMemory)
    : m_folder(folder), m_mostMemory(mostMemory), m_state(lua_newstate(allocate, this))
{
    lua_atpanic(m_state, panic);
    *static_cast<LuaSandbox**>(lua_getextraspace(m_state)) = this;
    const auto watchdog = [](lua_State* state, lua_Debug*) {
        if (++sandboxOf(state)->m_strikes > strikesAllowed)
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

LuaSandbox* LuaSandbox::sandboxOf(lua_State* state)
{
    return *static_cast<LuaSandbox**>(lua_getextraspace(state));
}

void LuaSandbox::resetWatchdog()
{
    m_strikes = 0;
    m_steps = 0;
    endStretch();
}

void LuaSandbox::endStretch()
{
    // What the refused script left behind is garbage now, unless it is kept.
    if (std::exchange(m_isMemoryFull, false))
        lua_gc(m_state, LUA_GCCOLLECT);
}

bool LuaSandbox::holdOutside(qsizetype change, bool mayRefuse)
{
    const auto isRoomFor = [&] { return change <= 0 || m_memory + size_t(change) <= m_mostMemory; };
    // What the scripts no longer hold may make room.
    if (mayRefuse && !isRoomFor())
        lua_gc(m_state, LUA_GCCOLLECT);
    if (mayRefuse && !isRoomFor())
        return false;
    m_memory += size_t(change);
    return true;
}

long long LuaSandbox::stepsLeft() const
{
    return std::max(0LL, (strikesAllowed - m_strikes) * (long long)instructionsPerStrike - m_steps);
}

void LuaSandbox::spendSteps(long long steps)
{
    m_steps += steps;
    m_strikes += int(std::min<long long>(m_steps / instructionsPerStrike, strikesAllowed + 1));
    m_steps %= instructionsPerStrike;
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

    // The library's own searches would run in C, beyond the watchdog's count, for as long as a pattern backtracks.
    static constexpr SearchBudget budget{
        [](lua_State* state) { return sandboxOf(state)->stepsLeft(); },
        [](lua_State* state, long long steps) { sandboxOf(state)->spendSteps(steps); },
    };
    lua_getglobal(m_state, LUA_STRLIBNAME);
    setPatternSearches(m_state, &budget);
    lua_getglobal(m_state, "setmetatable");
    lua_pushcclosure(m_state, setMetatable, 1);
    lua_setglobal(m_state, "setmetatable");

    // Neither the strict globals nor the libraries nor what every text can do may be changed by one script for the
    // next. Texts read their functions through the locked string library.
    for (const char* name : {LUA_TABLIBNAME, LUA_MATHLIBNAME, LUA_UTF8LIBNAME}) {
        lua_getglobal(m_state, name);
        lockLibrary(m_state, name);
        lua_pop(m_state, 1);
    }
    lua_getglobal(m_state, LUA_STRLIBNAME);
    lockLibrary(m_state, LUA_STRLIBNAME);
    lua_pop(m_state, 1);
    lua_pushglobaltable(m_state);
    lua_newtable(m_state);
    for (const char* event : {"__index", "__newindex"}) {
        lua_pushcfunction(m_state, refuseGlobal);
        lua_setfield(m_state, -2, event);
    }
    lua_pushliteral(m_state, "locked");
    lua_setfield(m_state, -2, "__metatable");
    lua_setmetatable(m_state, -2);
    lua_pushliteral(m_state, "");
    lua_getmetatable(m_state, -1);
    lua_getglobal(m_state, LUA_STRLIBNAME);
    lua_setfield(m_state, -2, "__index");
    lua_pushliteral(m_state, "locked");
    lua_setfield(m_state, -2, "__metatable");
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
    const QString path = m_folder + '/' + file;
    if (const Status status = readFile(path, source); !status)
        return luaL_error(state, "%s", qUtf8Printable(status.message()));
    if (loadFile(state, path, source, '@' + file.toUtf8()) != LUA_OK)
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
    endStretch();
    if (status == LUA_OK)
        return Status::ok();
    // Placed by placeFault(), unless the memory ran out.
    const QString message = lua_type(m_state, -1) == LUA_TSTRING ? toText(m_state, -1) : QString("the script failed");
    lua_pop(m_state, 1);
    return Status::failure(message);
}

Status LuaSandbox::runText(const QByteArray& source, const QString& name)
{
    resetWatchdog();
    const int status = loadChunk(m_state, source, '=' + name.toUtf8());
    return finishCall(status == LUA_OK ? protectedCall(m_state, 0) : status);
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
        if (const Status status = finishCall(protectedCall(m_state, 1)); !status)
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
