// A Lua state for the game's own content. Scripts cannot reach files or the system, a global that nobody defined is an
// error to read or to write, and a script that never returns, fills the memory or searches a text without end is
// stopped.
#pragma once

#include "engine/Status.h"

#include <QSet>
#include <QVariant>
#include <deque>
#include <functional>

struct lua_State;

namespace liunian {

class LuaSandbox {
public:
    // Takes its arguments from the Lua stack and returns the number of its results.
    using Function = std::function<int(lua_State*)>;

    // Many times what all the conversations need, which compiled take under a megabyte.
    static constexpr size_t conversationMemory = 32 << 20;

    // Scripts get `use "sub/name"`, which runs that file of the folder once and gives what it returns.
    explicit LuaSandbox(const QString& folder, size_t mostMemory = conversationMemory);
    ~LuaSandbox();
    Q_DISABLE_COPY_MOVE(LuaSandbox)

    lua_State* state() const { return m_state; }

    void define(const char* name, Function function);

    Status runText(const QByteArray& source, const QString& name);
    // Runs every script below the folder in path order. One that fails does not stop the others.
    Status runFolder();

    // Grants the next stretch of execution its full allowance of instructions and of memory.
    void resetWatchdog();
    // A stretch has returned or failed: what runs outside the script's protection must have what memory there is.
    void endStretch();
    // Memory that the scripts fill outside the state, such as the values that they give the game to keep, counted
    // within the same allowance. A growth beyond it is refused, with false, unless it may not be.
    bool holdOutside(qsizetype change, bool mayRefuse = true);
    // What a search of a text may still take of the allowance, in steps as long as instructions, and what it took.
    long long stepsLeft() const;
    void spendSteps(long long steps);

    // "file:line" of the running script, with `outermost` that of the top-level statement of its file.
    static QString where(lua_State* state, bool outermost = false);
    static QString toText(lua_State* state, int index);
    static void pushText(lua_State* state, const QString& text);
    // Flags, numbers and texts; anything else is nil on one side and an invalid variant on the other.
    static QVariant toValue(lua_State* state, int index);
    static void pushValue(lua_State* state, const QVariant& value);

private:
    void restrictGlobals();
    int use(lua_State* state);
    Status finishCall(int status);

    static void* allocate(void* sandbox, void* block, size_t oldSize, size_t newSize);
    static LuaSandbox* sandboxOf(lua_State* state);

    QString m_folder;
    // Before the state, which is made with them.
    size_t m_memory = 0;
    size_t m_mostMemory;
    bool m_isMemoryFull = false;
    lua_State* m_state;
    std::deque<Function> m_functions;
    QSet<QString> m_filesRunning;
    int m_strikes = 0;
    long long m_steps = 0; // Of a search, short of a strike.
};

} // namespace liunian
