/*
 * Runs conversations written in Lua, each as a coroutine that yields when the player has to read
 * or choose. load() defines the words of the language and runs the scripts, which register
 * themselves through declare(). start(), advance() and choose() lead to run(), which resumes the
 * coroutine until it shows something, ends or is abandoned. m_title names the conversation and
 * m_thread is its coroutine; a title without a thread is one still to be begun. Variables are kept
 * outside Lua, but their size is charged to the sandbox.
 */
#include "engine/ConversationRunner.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/service.h"

#include <QRegularExpression>
#include <lua.hpp>

namespace liunian {
namespace {

// Conversations that keep starting each other without a line between them would never hand back to the player.
constexpr int maxRestarts = 100;
// The sandbox counts only Lua's instructions, and would let a loop around a slow handler run for hours.
constexpr int maxHandlerCalls = 1000;

// The words that have to be Lua, because they call back into scripts that may yield.
constexpr const char* prelude = R"lua(
local present, script, rawset = present, script, rawset
-- Set aside with the rest, since with rawset a script could leave a global for the next.
_G.present, _G.script, _G.rawset = nil, nil, nil

local function define(name, action) rawset(_G, name, action) end

-- A choice marked `leaves` is the way out that the back key takes.
local function offer(text, entries)
  local last, offered, labels, way_out = 0, {}, {}, nil
  for position in pairs(entries) do last = math.max(last, position) end
  for position = 1, last do
    local entry = entries[position]
    if entry then
      offered[#offered + 1] = entry
      labels[#offered] = entry[1] or error("a choice has no text", 2)
      if entry.leaves then way_out = #offered end
    end
  end
  if #offered == 0 then error("there is nothing to choose", 2) end
  local action = offered[present(text, 0, labels, way_out)][2]
  if action then return action() end
end

for voice, name in ipairs { "say", "me", "narrate" } do
  define(name, function(text) present(text or error("a line has no text", 2), voice - 1) end)
end
define("ask", offer)
define("choose", function(entries) return offer(nil, entries) end)
define("play", function(title, ...) return script(title)(...) end)
define("jump", function(title, ...)
  script(title)(...)
  stop()
end)
)lua";

// `steps "Title"`: the steps of a conversation by name, as the kinds behind it declare them.
int pushStepNames(lua_State* state)
{
    const char* title = luaL_checkstring(state, 1);
    const QList<std::pair<QString, int>> names = StepNames::of(title);
    if (names.isEmpty())
        return luaL_error(state, "no kind declares the steps of '%s'", title);
    lua_createtable(state, 0, int(names.size()));
    for (const auto& [name, number] : names) {
        lua_pushinteger(state, number);
        lua_setfield(state, -2, qUtf8Printable(name));
    }
    return 1;
}

} // namespace

ConversationRunner& conversations()
{
    return service<ConversationRunner>();
}

Status ConversationRunner::load(const QString& folder)
{
    // Comes first because a suspended thread has to be released in the Lua state it belongs to.
    // The references in m_scripts are just as bound to the old state and go with it.
    stop();
    m_scripts.clear();
    m_origins.clear();
    m_branches.clear();
    m_extents.clear();
    m_lua = std::make_unique<LuaSandbox>(folder);
    // Variables outlive a reload, so the new sandbox is charged at once for what they already
    // take.
    m_lua->holdOutside(m_variableBytes, false);
    // The order matters: the prelude takes `present` and `script` as locals and removes them along
    // with `rawset`, which defineVariables() still needs. The folder comes last, since its scripts
    // use all these words.
    defineLanguage();
    defineVariables();
    if (Status status = m_lua->runText(prelude, "conversation"); !status)
        return status;
    return m_lua->runFolder();
}

void ConversationRunner::defineLanguage()
{
    m_lua->define("conversation", [this](lua_State* state) { return declare(state); });
    m_lua->define("script", [this](lua_State* state) { return pushScript(state); });
    m_lua->define("present", [this](lua_State* state) { return present(state); });
    // Yields after stopping, so the script does not go on past this word; resume() then releases
    // its thread.
    m_lua->define("stop", [this](lua_State* state) {
        stop();
        return lua_yield(state, 0);
    });
    m_lua->define("steps", [](lua_State* state) { return pushStepNames(state); });
    m_lua->define("pick", [](lua_State* state) {
        luaL_checktype(state, 1, LUA_TTABLE);
        // The upper bound is excluded: for three entries the draw is 0 to 2 and the index 1 to 3.
        lua_rawgeti(state, 1, 1 + randomInt(0, static_cast<int>(lua_rawlen(state, 1))));
        return 1;
    });
    m_lua->define("call", [this](lua_State* state) {
        const char* name = luaL_checkstring(state, 1);
        const auto handler = Handlers::all().constFind(name);
        if (handler == Handlers::all().cend())
            return luaL_error(state, "unknown handler '%s'", name);
        // The name comes first here, so the argument is the second value; a host function called
        // by its own name has it first.
        return callHandler(state, *handler, LuaSandbox::toValue(state, 2));
    });
    for (const Handler& function : std::as_const(HostFunctions::all())) {
        m_lua->define(qPrintable(function.name), [this, function](lua_State* state) {
            return callHandler(state, function, LuaSandbox::toValue(state, 1));
        });
    }
}

void ConversationRunner::defineVariables()
{
    m_lua->define("read", [this](lua_State* state) {
        // Lua hands __index the table and the key, and __newindex the value as third, hence the
        // positions 2 and 3.
        LuaSandbox::pushValue(state, variable(luaL_checkstring(state, 2)));
        return 1;
    });
    m_lua->define("write", [this](lua_State* state) {
        if (!keepVariable(luaL_checkstring(state, 2), LuaSandbox::toValue(state, 3), true))
            return luaL_error(state, "%s: not enough memory for the variable",
                              qUtf8Printable(LuaSandbox::where(state)));
        return 0;
    });
    // The table `var` itself stays empty, so each read and write goes through the metatable. The
    // two functions are then removed as globals and can be reached only that way.
    const Status status = m_lua->runText("rawset(_G, 'var', setmetatable({}, { __index = read, __newindex = write }))\n"
                                         "read, write = nil, nil",
                                         "conversation");
    if (!status)
        logError(status.message());
}

namespace {

// What a variable takes, with its place in the map.
qsizetype bytesOf(const QString& name, const QVariant& value)
{
    constexpr qsizetype place = 64;
    const qsizetype text =
        value.metaType() == QMetaType::fromType<QString>() ? static_cast<const QString*>(value.constData())->size() : 0;
    // Two bytes a character, for name and text: "gold" with a number takes 64 + 8 = 72, with the
    // text "abc" 64 + 14 = 78.
    return place + 2 * (name.size() + text);
}

} // namespace

bool ConversationRunner::keepVariable(const QString& name, const QVariant& value, bool mayRefuse)
{
    const auto old = m_variables.constFind(name);
    // Only the difference to the old value is charged, and it is negative when a shorter text
    // replaces a longer one.
    const qsizetype change = bytesOf(name, value) - (old == m_variables.cend() ? 0 : bytesOf(name, *old));
    // Asked before anything is stored, so a refusal leaves the variable and the count as they
    // were. Before the first load() there is no sandbox, and the bytes are just counted until
    // load() charges them.
    if (m_lua && !m_lua->holdOutside(change, mayRefuse))
        return false;
    m_variableBytes += change;
    m_variables.insert(name, value);
    return true;
}

void ConversationRunner::clearVariables()
{
    // Gives back everything charged for the variables.
    if (m_lua)
        m_lua->holdOutside(-m_variableBytes, false);
    m_variableBytes = 0;
    m_variables.clear();
}

// Takes a title and either a function or a conversation in steps: `{ run = function, branches = { [step] = ... } }`.
namespace {

// The lines of the function on top of the stack, which it leaves there; nothing for one that is not written in a file.
std::optional<ConversationRunner::Extent> extentOf(lua_State* state)
{
    if (!lua_isfunction(state, -1))
        return std::nullopt;
    lua_Debug function;
    // lua_getinfo with ">" takes the function off the stack, so it gets a copy.
    lua_pushvalue(state, -1);
    lua_getinfo(state, ">S", &function);
    // Lua marks a source that is a file with a leading "@".
    if (function.source[0] != '@')
        return std::nullopt;
    return ConversationRunner::Extent{QString::fromUtf8(function.source + 1), function.linedefined,
                                      function.lastlinedefined};
}

} // namespace

int ConversationRunner::declare(lua_State* state)
{
    const char* title = luaL_checkstring(state, 1);
    if (m_scripts.contains(title))
        return luaL_error(state, "two conversations are titled '%s'", title);
    QList<int> steps;
    QList<Extent> extents;
    if (lua_istable(state, 2)) {
        lua_getfield(state, 2, "branches");
        luaL_checktype(state, -1, LUA_TTABLE);
        // lua_next needs the key to stay on the stack, so only the value is popped after each
        // branch.
        for (lua_pushnil(state); lua_next(state, -2) != 0; lua_pop(state, 1)) {
            if (!lua_isinteger(state, -2))
                return luaL_error(state, "a branch of '%s' is not a step", title);
            steps << int(lua_tointeger(state, -2));
            if (const auto extent = extentOf(state))
                extents << *extent;
        }
        // lua_next visits the keys in no certain order.
        std::ranges::sort(steps);
        lua_getfield(state, 2, "run");
        // Puts the `run` function in the place of the table, so that both forms go on alike from
        // here.
        lua_replace(state, 2);
    }
    luaL_checktype(state, 2, LUA_TFUNCTION);
    // Drops what the table form left above, so that the function is on top for extentOf() and
    // luaL_ref().
    lua_settop(state, 2);
    // The lines of the branches come first; the function itself counts only when no branch gave
    // any.
    if (extents.isEmpty()) {
        if (const auto extent = extentOf(state))
            extents << *extent;
    }
    m_extents.insert(title, extents);
    // luaL_ref takes the function off the stack, so its lines must have been read by now.
    m_scripts.insert(title, luaL_ref(state, LUA_REGISTRYINDEX));
    m_origins.insert(title, LuaSandbox::where(state, /*outermost=*/true));
    if (!steps.isEmpty())
        m_branches.insert(title, steps);
    return 0;
}

int ConversationRunner::pushScript(lua_State* state)
{
    const char* title = luaL_checkstring(state, 1);
    if (!m_scripts.contains(title))
        return luaL_error(state, "no conversation is titled '%s'", title);
    emit entered(title);
    lua_rawgeti(state, LUA_REGISTRYINDEX, m_scripts.value(title));
    return 1;
}

// Takes a text or nil, a voice, the labels of the choices if there are any, and the position of the way out among them
// if one is marked. A text with a NUL in it would be cut short there wherever it is shown.
int ConversationRunner::present(lua_State* state)
{
    const auto isWhole = [state](int index) {
        size_t size = 0;
        const char* text = lua_tolstring(state, index, &size);
        // The length up to the first NUL is compared with Lua's own: a text of 4 bytes with a NUL
        // as its third gives 2 and is refused.
        return !text || qstrnlen(text, size) == size;
    };
    const auto refuse = [state](const char* what) {
        lua_pushfstring(state, "%s: %s holds a NUL character", qUtf8Printable(LuaSandbox::where(state)), what);
        return lua_error(state);
    };
    if (!lua_isnil(state, 1)) {
        luaL_checkstring(state, 1);
        if (!isWhole(1))
            return refuse("a line");
    }
    // All labels are checked before anything is stored, so a refused text leaves the line and the
    // choices untouched.
    for (int i = 1; lua_istable(state, 3) && lua_rawgeti(state, 3, i) != LUA_TNIL; ++i) {
        if (!isWhole(-1))
            return refuse("a choice");
        lua_pop(state, 1);
    }
    // Without a text the earlier line stays, and the choices appear under it.
    if (!lua_isnil(state, 1))
        m_line = {withVariables(QString::fromUtf8(lua_tostring(state, 1))),
                  static_cast<Voice>(lua_tointeger(state, 2))};
    for (int i = 1; lua_istable(state, 3) && lua_rawgeti(state, 3, i) != LUA_TNIL; ++i) {
        m_choices << withVariables(LuaSandbox::toText(state, -1));
        lua_pop(state, 1);
    }
    // From Lua's count from 1 to a count from 0; -1 means that no way out is marked.
    m_wayOut = lua_isinteger(state, 4) ? int(lua_tointeger(state, 4)) - 1 : -1;
    // What the next resume passes in becomes the result of `present` in the script: nothing after
    // a line, the chosen position after choices.
    return lua_yield(state, 0);
}

int ConversationRunner::callHandler(lua_State* state, const Handler& handler, const QVariant& argument)
{
    // Scripts also run while the folder is loading, when no conversation is under way for a
    // handler to act on.
    if (!m_isRunning)
        return luaL_error(state, "'%s' is called outside a conversation", qUtf8Printable(handler.name));
    // Counted anew in each run(), so the limit holds between two inputs of the player and not for
    // a whole conversation.
    if (++m_handlersCalled > maxHandlerCalls)
        return luaL_error(state, "the script runs without end");
    if (!handler.call(argument))
        return luaL_error(state, "'%s' takes another kind of argument", qUtf8Printable(handler.name));
    // The handler may have stopped this conversation or started another; yielding keeps the old
    // script from going on.
    return m_isAbandoned ? lua_yield(state, 0) : 0;
}

void ConversationRunner::start(QString title)
{
    if (!m_scripts.contains(title)) {
        logError("No conversation is titled \"" + title + '"');
        stop();
        return;
    }
    // Nobody hears of the gap between the two, in which they might start a third.
    abandon();
    m_title = std::move(title);
    emit started();
    // Called from a handler, this only leaves the new title: once the old script has yielded and
    // its thread is released, the loop in run() begins the new one.
    if (!m_isRunning)
        run(0);
}

void ConversationRunner::stop()
{
    const bool wasActive = isActive();
    abandon();
    // While a script runs, the signal is left to run(), which sends it once at the end.
    if (wasActive && !m_isRunning)
        emit changed();
}

void ConversationRunner::abandon()
{
    m_title.clear();
    m_line = {};
    m_choices.clear();
    // A coroutine cannot be released while it is running, so it is only marked, and resume()
    // releases it after lua_resume has returned.
    if (m_isRunning)
        m_isAbandoned = true;
    else
        releaseThread();
}

void ConversationRunner::advance()
{
    // While choices are open only choose() leads on.
    if (isActive() && !m_isRunning && m_choices.isEmpty())
        run(0);
}

void ConversationRunner::choose(int index)
{
    if (m_isRunning || index < 0 || index >= m_choices.size())
        return;
    // Cleared before the script goes on, because present() appends to the list.
    m_choices.clear();
    lua_pushinteger(m_thread, index + 1);
    run(1);
}

void ConversationRunner::run(int arguments)
{
    m_isRunning = true;
    m_handlersCalled = 0;
    m_lua->resetWatchdog();
    resume(arguments);
    // Goes round again only when a script has ended or been abandoned and another title was set
    // meanwhile. At the limit the title is emptied, which ends the loop.
    for (int restarts = 0; isActive() && !m_thread; ++restarts) {
        if (restarts < maxRestarts)
            resume(0);
        else
            logError("The conversation \"" + std::exchange(m_title, {}) + "\" restarts without end");
    }
    // Reset before the signal, so that a listener may start or advance a conversation from it.
    m_isRunning = false;
    emit changed();
}

void ConversationRunner::resume(int arguments)
{
    lua_State* main = m_lua->state();
    if (!m_thread) {
        m_thread = lua_newthread(main);
        // The reference keeps the coroutine from Lua's garbage collector while it waits for the
        // player.
        m_threadReference = luaL_ref(main, LUA_REGISTRYINDEX);
        lua_rawgeti(m_thread, LUA_REGISTRYINDEX, m_scripts.value(m_title));
        emit entered(m_title);
    }

    m_isAbandoned = false;
    int results = 0;
    const int status = lua_resume(m_thread, main, arguments, &results);
    m_lua->endStretch();
    // The script waits with a line or choices; its thread is kept for the next call. A yield after
    // being abandoned goes on to the release below.
    if (status == LUA_YIELD && !m_isAbandoned)
        return;

    if (status != LUA_OK && status != LUA_YIELD) {
        const QString place = LuaSandbox::where(m_thread);
        const QString fault = lua_isstring(m_thread, -1) ? lua_tostring(m_thread, -1) : "the script failed";
        logError(fault.contains(place) ? fault : place + ": " + fault);
    }
    // An abandoned conversation has already been cleared, and m_title may by now name its
    // successor, which stop() would wipe out.
    if (!m_isAbandoned)
        stop();
    releaseThread();
}

void ConversationRunner::releaseThread()
{
    if (std::exchange(m_thread, nullptr))
        luaL_unref(m_lua->state(), LUA_REGISTRYINDEX, m_threadReference);
}

QString ConversationRunner::withVariables(QString text) const
{
    static const QRegularExpression placeholder(R"(\[var=(\w+)\])");
    qsizetype shift = 0;
    // The matches come from a copy, and their positions refer to the text before any change;
    // `shift` corrects them. In "[var=a] and [var=b]", putting "Li" for the first 7 characters
    // gives a shift of -5, so the second is replaced at 7 instead of 12. Inserted values are not
    // searched for placeholders.
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(QString(text))) {
        const QVariant value = variable(match.captured(1));
        // An unset variable is logged and shown as empty text.
        if (!value.isValid())
            logError("The conversation \"" + m_title + "\" shows the unset variable " + match.captured(1));
        const QString shown = value.toString();
        text.replace(match.capturedStart() + shift, match.capturedLength(), shown);
        shift += shown.size() - match.capturedLength();
    }
    return text;
}

} // namespace liunian
