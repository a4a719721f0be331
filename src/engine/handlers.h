// The functions of the game that conversations may call. Each takes a whole number, a flag, a text, or nothing.
#pragma once

#include <QList>
#include <QMap>
#include <QVariant>
#include <variant>

namespace liunian {

struct Handler {
    Handler() = default;
    Handler(const char* name, void (*function)()) : name(name), function(function) {}
    Handler(const char* name, void (*function)(int)) : name(name), function(function) {}
    Handler(const char* name, void (*function)(bool)) : name(name), function(function) {}
    Handler(const char* name, void (*function)(const QString&)) : name(name), function(function) {}

    // False, without calling, if the argument is not of the kind that the function takes.
    bool call(const QVariant& argument) const;

    QString name;
    std::variant<void (*)(), void (*)(int), void (*)(bool), void (*)(const QString&)> function;
};

// Defining one makes its functions reachable as `call("Name", argument)`:
//
//     const Handlers handlers{{"NextYear2", ZhuJue::NextYear2}, {"SaveGame", [] { DB::Save(); }}};
struct Handlers {
    Handlers(std::initializer_list<Handler> handlers);
    static QMap<QString, Handler>& all();
};

// The same for the few that scripts call as globals of their own: `TX "林教头"`.
struct HostFunctions {
    HostFunctions(std::initializer_list<Handler> functions);
    static QMap<QString, Handler>& all();
};

// Where `steps "Title"` finds the names of a conversation's steps. The game that declares them sets it once:
//
//     const StepNames names([](const QString& title) { return ...; });
struct StepNames {
    using Source = QList<std::pair<QString, int>> (*)(const QString& title);
    explicit StepNames(Source source);
    // Empty while nothing declares the title's steps.
    static QList<std::pair<QString, int>> of(const QString& title);
};

} // namespace liunian
