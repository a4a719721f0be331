// The kinds of one family (quests, events, affairs, rooms, mini-games, scenes), each made by a factory that registers
// itself once, in the kind's own file. A second registration of a kind is refused, so two files can never claim it.
// An object of a kind says, by its `script()`, what its conversations may count on: their titles, the messages it
// answers and the steps it sets. The content check holds the scripts to that.
#pragma once

#include "engine/KeyTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace liunian {

// A step of a conversation in steps, by the name under which the scripts know it. The step is set in the file where it
// is declared (`engine/Steps.h`), which the declaration remembers by itself.
struct ScriptStep {
    QString name;
    int number = 0;
    // A quest's stage shown at another step than its own: the step of the row at which it opens.
    std::optional<int> reachedAt;
    // Where the declaration stands, as the compiler names the file.
    const char* file = __builtin_FILE();
    int line = __builtin_LINE();
};

// What a kind promises its scripts.
struct KindScript {
    // The titles of the kind's conversations. The steps belong to the first.
    QStringList conversations;
    // The message keys that the kind answers from a script.
    QStringList answers;
    // Every step that the kind sets. Each must have a branch in the conversation, and each branch a step.
    QList<ScriptStep> steps;
    // The keys that the game itself sends the kind: a fight's or a mini-game's way back, a rule's report. No script
    // needs to send them.
    QStringList returns;
    // The steps that the family's shape sets from the kind's own data: where a plot's fight goes on, the step at
    // which a quest's row begins.
    QList<int> setByShape;
    // Where each key of the kind's table was written, in the table's order, for the check to name the line.
    std::vector<std::pair<QString, KeySite>> keySites;
};

// A kind as the content check sees it.
struct DeclaredKind {
    QString family; // "event", "affair", "quest" ...
    QString name;
    KindScript script;
};

class RegistryBase {
public:
    explicit RegistryBase(QString family);
    virtual ~RegistryBase();
    RegistryBase(const RegistryBase&) = delete;
    RegistryBase& operator=(const RegistryBase&) = delete;

    const QString& family() const { return m_family; }
    virtual QList<DeclaredKind> declared() const = 0;
    // The kinds that no life has met since the program started, by name.
    virtual QStringList neverMet() const = 0;

    // Every family of the game.
    static const QList<const RegistryBase*>& all();
    // Counts every change to what the families and the declared scripts hold, so that what is built from them can
    // tell when it must be built again: in the game never after start-up, in the tests when a kind comes or goes.
    static quint64 revision();

protected:
    static void changed();

private:
    QString m_family;
};

// `Handle` is what a factory gives: shared by default; a scene's stack takes a plain pointer and owns it.
template <class Key, class Made, class Handle = std::shared_ptr<Made>>
class Registry : public RegistryBase {
public:
    using Factory = std::function<Handle()>;

    Registry(QString family, std::function<QString(Key)> nameOf)
        : RegistryBase(std::move(family)), m_nameOf(std::move(nameOf))
    {
    }

    // False, and nothing changes, if the kind is registered already.
    bool add(Key key, Factory make)
    {
        changed();
        return m_kinds.emplace(key, std::move(make)).second;
    }
    // For a kind that lives only as long as a test.
    void remove(Key key)
    {
        changed();
        m_kinds.erase(key);
    }

    bool contains(Key key) const { return m_kinds.contains(key); }
    // A kind has been met in play: an event run, an affair made, a quest given, a scene loaded.
    void meet(Key key) { m_met.insert(key); }
    // A new object of the kind; null for a kind that the game does not have.
    Handle make(Key key) const
    {
        const auto kind = m_kinds.find(key);
        return kind == m_kinds.end() ? nullptr : kind->second();
    }

    // In the order of their keys.
    QList<Key> kinds() const
    {
        QList<Key> keys;
        for (const auto& [key, kind] : m_kinds)
            keys << key;
        return keys;
    }

    QString nameOf(Key key) const { return m_nameOf(key); }

    QStringList neverMet() const override
    {
        QStringList names;
        for (const auto& [key, kind] : m_kinds) {
            if (!m_met.contains(key))
                names << m_nameOf(key);
        }
        return names;
    }

    QList<DeclaredKind> declared() const override
    {
        QList<DeclaredKind> kinds;
        for (const auto& [key, kind] : m_kinds)
            kinds << DeclaredKind{family(), m_nameOf(key), scriptOf(kind)};
        return kinds;
    }

private:
    // A family whose kinds have no conversations is asked nothing, and makes nothing to ask.
    static KindScript scriptOf(const Factory& make)
    {
        if constexpr (requires(const Made& made) { made.script(); }) {
            const auto made = make();
            KindScript script = made->script();
            // A family whose kinds answer their keys from a table declares them from it.
            if constexpr (requires { made->answerKeys(SentBy::Script); }) {
                script.answers << made->answerKeys(SentBy::Script);
                script.returns << made->answerKeys(SentBy::Game);
                script.keySites = made->answerSites();
            }
            return script;
        } else {
            return {};
        }
    }

    std::function<QString(Key)> m_nameOf;
    std::map<Key, Factory> m_kinds;
    std::set<Key> m_met;
};

// Keys of a family's messages that something other than its kinds answers:
// `const MessageKeys tournament("quest", {"WLDH_START"});`
struct MessageKeys {
    MessageKeys(const QString& family, const QStringList& keys);
    // Family by family.
    static const std::multimap<QString, QString>& all();
    // Those of them that the conversations' host offers every script, to use where a conversation needs it: unlike a
    // kind's own key, such a key may stand unsent by today's scripts.
    static const std::set<std::pair<QString, QString>>& offered();
    static void offer(const QString& family, const QString& key);
};

// What the conversations of something outside the families may count on, declared as a kind's are: the tower's keeper,
// the tournament's host, the steward.
// `const DeclaredScript keeper("tower", "keeper", {.conversations = {"VandorDao"}, .steps = {{"greeting", 0}}});`
struct DeclaredScript {
    DeclaredScript(const QString& family, const QString& name, KindScript script);
    static const QList<DeclaredKind>& all();
};

namespace detail {
// Ends the program: a kind registered twice is a fault of the build, found at its first start.
[[noreturn]] void refuseSecondKind(const QString& family, const QString& kind);
} // namespace detail

// Adds a kind at start-up, and stops the program if the kind has been added before.
template <class Key, class Made, class Handle>
void registerKind(Registry<Key, Made, Handle>& registry, Key key, typename Registry<Key, Made, Handle>::Factory make)
{
    if (!registry.add(key, std::move(make)))
        detail::refuseSecondKind(registry.family(), registry.nameOf(key));
}

} // namespace liunian
