// The functions of the game that conversations may call. Each takes a whole number, a flag, a text, or nothing.
#pragma once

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

} // namespace liunian
