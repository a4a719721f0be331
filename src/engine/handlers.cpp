/*
 * Keeps two separate tables of functions by name, filled by constructing registration objects, and
 * one source of step names. A name given twice within a table ends the program at registration. A
 * function runs only when the argument's type fits its parameter.
 */
#include "engine/handlers.h"

namespace liunian {
namespace {

void addAll(QMap<QString, Handler>& table, std::initializer_list<Handler> handlers)
{
    for (const Handler& handler : handlers) {
        if (table.contains(handler.name))
            qFatal("Two conversation handlers are named %s", qUtf8Printable(handler.name));
        table.insert(handler.name, handler);
    }
}

bool isWholeNumber(const QVariant& value)
{
    // A double counts if converting it to int loses nothing: 3.0 passes, 2.5 does not.
    return value.typeId() == QMetaType::LongLong ||
           (value.typeId() == QMetaType::Double && value.toDouble() == value.toInt());
}

StepNames::Source& stepSource()
{
    static StepNames::Source source = nullptr;
    return source;
}

} // namespace

StepNames::StepNames(Source source)
{
    stepSource() = source;
}

QList<std::pair<QString, int>> StepNames::of(const QString& title)
{
    return stepSource() ? stepSource()(title) : QList<std::pair<QString, int>>{};
}

bool Handler::call(const QVariant& argument) const
{
    // The variant holds one kind of function, so an argument that does not fit falls through to
    // false: a function without parameters refuses 5.
    if (const auto* plain = std::get_if<void (*)()>(&function); plain && !argument.isValid())
        (*plain)();
    else if (const auto* ofNumber = std::get_if<void (*)(int)>(&function); ofNumber && isWholeNumber(argument))
        (*ofNumber)(argument.toInt());
    else if (const auto* ofFlag = std::get_if<void (*)(bool)>(&function);
             ofFlag && argument.typeId() == QMetaType::Bool)
        (*ofFlag)(argument.toBool());
    else if (const auto* ofText = std::get_if<void (*)(const QString&)>(&function);
             ofText && argument.typeId() == QMetaType::QString)
        (*ofText)(argument.toString());
    else
        return false;
    return true;
}

Handlers::Handlers(std::initializer_list<Handler> handlers)
{
    addAll(all(), handlers);
}

QMap<QString, Handler>& Handlers::all()
{
    // Created on first use, so objects of static lifetime in other source files can register in
    // whatever order they are constructed.
    static QMap<QString, Handler> table;
    return table;
}

HostFunctions::HostFunctions(std::initializer_list<Handler> functions)
{
    addAll(all(), functions);
}

QMap<QString, Handler>& HostFunctions::all()
{
    static QMap<QString, Handler> table;
    return table;
}

} // namespace liunian
