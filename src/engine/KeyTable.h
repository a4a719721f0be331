// The message keys that a kind answers, each with the member that answers it. The one table declares the keys to the
// content check and dispatches them, so that a key can be neither declared and left unanswered nor answered and left
// undeclared:
//
//   const Keys& keys() const override
//   {
//       static const Keys table{{"切磋战斗开始", &A_QieCuo::startBout}, {"切磋战斗", &A_QieCuo::afterBout}};
//       return table;
//   }
//
// A member takes the message's arguments, the first of them, the last of them, or none. A key that the game itself
// sends, and no script, says so: `{"切磋战斗", &A_QieCuo::afterBout, SentBy::Game}`.
//
// A key that a kind's data names (a fight's start and its way back, a chapter's partner) goes into the same table: the
// shape of the family enters it as the kind is made, bound to the part of the data that names it, as
// `Entry::bound(fight.choice, &FightAffair::startFight, fight)`, and the kind's object answers by the one table that
// joins those keys and its own.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace liunian {

// Who sends a key: a conversation, or the game itself, as a fight, a mini-game or a rule does when it reports back.
enum class SentBy { Script, Game };

// Where an entry of a table was written, as the compiler names the file.
struct KeySite {
    const char* file = "";
    int line = 0;
};

template <class Base, class... Args>
class KeyTable {
public:
    using Answer = std::function<void(Base&, Args...)>;

    struct Entry {
        template <class Kind, class... Takes>
        Entry(QString key, void (Kind::*member)(Takes...), SentBy sender = SentBy::Script,
              const char* file = __builtin_FILE(), int line = __builtin_LINE())
            : key(std::move(key)), answer(adapt<Kind>(member)), sender(sender), where{file, line}
        {
        }
        template <class Kind, class... Takes>
        Entry(QString key, void (Kind::*member)(Takes...) const, SentBy sender = SentBy::Script,
              const char* file = __builtin_FILE(), int line = __builtin_LINE())
            : key(std::move(key)), answer(adapt<Kind>(member)), sender(sender), where{file, line}
        {
        }

        // A key that a kind's data names, answered by a member whose first argument is the part of the data that names
        // it; the member takes the message's arguments after it, as above.
        template <class Kind, class Part, class... Takes>
        static Entry bound(QString key, void (Kind::*member)(Part, Takes...), std::decay_t<Part> part,
                           SentBy sender = SentBy::Script, const char* file = __builtin_FILE(),
                           int line = __builtin_LINE())
        {
            return Entry(std::move(key), adapt<Kind>(withPart(member, std::move(part))), sender, {file, line});
        }
        template <class Kind, class Part, class... Takes>
        static Entry bound(QString key, void (Kind::*member)(Part, Takes...) const, std::decay_t<Part> part,
                           SentBy sender = SentBy::Script, const char* file = __builtin_FILE(),
                           int line = __builtin_LINE())
        {
            return Entry(std::move(key), adapt<Kind>(withPart(member, std::move(part))), sender, {file, line});
        }

        QString key;
        Answer answer;
        SentBy sender;
        // Where the entry was written: the kind's table, or for a key of the kind's data the shape that entered it.
        KeySite where;

    private:
        Entry(QString key, Answer answer, SentBy sender, KeySite where)
            : key(std::move(key)), answer(std::move(answer)), sender(sender), where(where)
        {
        }
    };

    KeyTable() = default;
    KeyTable(std::initializer_list<Entry> entries) : m_entries(entries) {}
    explicit KeyTable(std::vector<Entry> entries) : m_entries(std::move(entries)) {}
    // The keys of a shape that several kinds share, followed by one kind's own.
    KeyTable(const KeyTable& shared, const KeyTable& own) : m_entries(shared.m_entries)
    {
        m_entries.insert(m_entries.end(), own.m_entries.begin(), own.m_entries.end());
    }

    QStringList keys() const
    {
        QStringList keys;
        for (const Entry& entry : m_entries)
            keys << entry.key;
        return keys;
    }

    QStringList keys(SentBy sender) const
    {
        QStringList keys;
        for (const Entry& entry : m_entries) {
            if (entry.sender == sender)
                keys << entry.key;
        }
        return keys;
    }

    // Each key with the place where its entry was written, in the table's order.
    std::vector<std::pair<QString, KeySite>> sites() const
    {
        std::vector<std::pair<QString, KeySite>> sites;
        for (const Entry& entry : m_entries)
            sites.emplace_back(entry.key, entry.where);
        return sites;
    }

    bool contains(const QString& key) const { return find(key) != nullptr; }

    // Adds a key after those that the table holds.
    void enter(Entry entry) { m_entries.push_back(std::move(entry)); }

    // The same keys, each answered and then followed by `then`: what a shape does after every key of a kind's own.
    template <class Kind, class... Takes>
    KeyTable followedBy(void (Kind::*then)(Takes...)) const
    {
        const Answer after = adapt<Kind>(then);
        KeyTable followed;
        for (const Entry& entry : m_entries) {
            Entry copy = entry;
            copy.answer = [answer = entry.answer, after](Base& kind, Args... args) {
                answer(kind, args...);
                after(kind, args...);
            };
            followed.m_entries.push_back(std::move(copy));
        }
        return followed;
    }

    // False for a key that the table lacks; otherwise its member has answered.
    bool answer(Base& kind, const QString& key, Args... args) const
    {
        const Entry* entry = find(key);
        if (!entry)
            return false;
        entry->answer(kind, std::forward<Args>(args)...);
        return true;
    }

private:
    const Entry* find(const QString& key) const
    {
        for (const Entry& entry : m_entries) {
            if (entry.key == key)
                return &entry;
        }
        return nullptr;
    }

    template <class Kind, class Member>
    static Answer adapt(Member member)
    {
        static_assert(std::is_base_of_v<Base, Kind>, "a kind answers only its own family's keys");
        return [member](Base& base, Args... args) {
            Kind& kind = static_cast<Kind&>(base);
            if constexpr (std::is_invocable_v<Member, Kind&, Args...>)
                std::invoke(member, kind, std::forward<Args>(args)...);
            else if constexpr (std::is_invocable_v<Member, Kind&>)
                std::invoke(member, kind);
            else if constexpr (sizeof...(Args) == 2)
                callWithOne(member, kind, args...);
            else
                static_assert(sizeof(Member) == 0, "the member takes what the message does not carry");
        };
    }

    // A member with the first of its arguments given, as a callable that takes the kind and the rest.
    template <class Member, class Part>
    static auto withPart(Member member, Part part)
    {
        return
            [member, part = std::move(part)]<class Kind, class... Rest>(
                Kind& kind, Rest&&... rest) -> decltype(std::invoke(member, kind, part, std::forward<Rest>(rest)...)) {
                return std::invoke(member, kind, part, std::forward<Rest>(rest)...);
            };
    }

    template <class Member, class Kind, class First, class Second>
    static void callWithOne(Member member, Kind& kind, First&& first, Second&& second)
    {
        if constexpr (std::is_invocable_v<Member, Kind&, First>)
            std::invoke(member, kind, std::forward<First>(first));
        else if constexpr (std::is_invocable_v<Member, Kind&, Second>)
            std::invoke(member, kind, std::forward<Second>(second));
        else
            static_assert(sizeof(Member) == 0, "the member takes what the message does not carry");
    }

    std::vector<Entry> m_entries;
};

} // namespace liunian
