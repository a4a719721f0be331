// Runs conversations, one at a time. Each is a Lua coroutine that stops at every line and every choice until the player
// answers. docs/authoring.md describes the words that scripts use.
#pragma once

#include "engine/LuaSandbox.h"
#include "engine/handlers.h"

#include <QObject>
#include <memory>
#include <optional>

namespace liunian {

class ConversationRunner : public QObject {
    Q_OBJECT

public:
    enum class Voice { Partner, Player, Narrator };

    struct Line {
        QString text;
        Voice voice = Voice::Partner;
    };

    // Reads every script of the folder. A broken one is reported, and the others still work.
    Status load(const QString& folder);
    QStringList titles() const { return m_scripts.keys(); }
    // Where a conversation is declared, as "file:line".
    QString origin(const QString& title) const { return m_origins.value(title); }
    // The steps for which a conversation in steps has a branch; empty for any other conversation.
    QList<int> branches(const QString& title) const { return m_branches.value(title); }
    // The lines that a conversation's functions span, as "file" and the first and last line: the one function, or
    // each branch of a conversation in steps.
    struct Extent {
        QString file;
        int first = 0;
        int last = 0;
    };
    QList<Extent> extents(const QString& title) const { return m_extents.value(title); }

    // Replaces the running conversation, and runs the new one up to its first line. Called from a handler, that
    // happens after the handler has returned. An unknown title is logged and opens nothing.
    void start(QString title);
    // Called from a handler, the rest of the calling script does not run.
    void stop();

    bool isActive() const { return !m_title.isEmpty(); }
    const QString& title() const { return m_title; }
    // The last line stays while choices are offered.
    const Line& line() const { return m_line; }
    const QStringList& choices() const { return m_choices; }
    // The choice that the script marked as the way out of its menu, if it marked one.
    std::optional<int> wayOut() const
    {
        return m_wayOut >= 0 && m_wayOut < m_choices.size() ? std::optional(m_wayOut) : std::nullopt;
    }

    // The player's two answers. Each does nothing when the other is due.
    void advance();
    void choose(int index);

    // Variables keep their values from one conversation to the next. One never set is invalid here and nil in Lua.
    void setVariable(const QString& name, const QVariant& value) { keepVariable(name, value, false); }
    QVariant variable(const QString& name) const { return m_variables.value(name); }
    void clearVariables();

signals:
    void started();
    // A script has been entered: started, or played by another.
    void entered(const QString& title);
    void changed();

private:
    void defineLanguage();
    void defineVariables();
    int declare(lua_State* state);
    int pushScript(lua_State* state);
    int present(lua_State* state);
    int callHandler(lua_State* state, const Handler& handler, const QVariant& argument);

    void abandon();
    void run(int arguments);
    void resume(int arguments);
    void releaseThread();
    QString withVariables(QString text) const;
    // The variables are counted against the scripts' memory. A script's own is refused, with false, if it does not fit.
    bool keepVariable(const QString& name, const QVariant& value, bool mayRefuse);

    std::unique_ptr<LuaSandbox> m_lua;
    QMap<QString, int> m_scripts; // References into Lua's registry.
    QMap<QString, QString> m_origins;
    QMap<QString, QList<int>> m_branches;
    QMap<QString, QList<Extent>> m_extents;
    QVariantMap m_variables;
    qsizetype m_variableBytes = 0;

    lua_State* m_thread = nullptr;
    int m_threadReference = 0;
    bool m_isRunning = false;   // A script is executing, somewhere up the call stack.
    bool m_isAbandoned = false; // That script has been stopped or replaced by a handler.
    int m_handlersCalled = 0;   // Since the player last answered.

    QString m_title;
    Line m_line;
    QStringList m_choices;
    int m_wayOut = -1;
};

ConversationRunner& conversations();

} // namespace liunian
