/*
 * Hands each message to the listeners in the order they registered, on the caller's thread, before
 * the logging call returns. Errors go to stderr first.
 */
#include "engine/log.h"

#include <cstdio>
#include <vector>

namespace liunian {
namespace {

std::vector<const LogListener::Callback*>& callbacks()
{
    // Never destroyed: listeners with static lifetime still unsubscribe at exit.
    static auto* const list = new std::vector<const LogListener::Callback*>;
    return *list;
}

void publish(LogLevel level, const QString& message)
{
    // An index stays valid when a callback creates a listener and the vector reallocates; the new
    // listener then gets this message too.
    for (size_t i = 0; i < callbacks().size(); ++i)
        (*callbacks()[i])(level, message);
}

} // namespace

void logInfo(const QString& message)
{
    publish(LogLevel::Info, message);
}

void logError(const QString& message)
{
    std::fprintf(stderr, "error: %s\n", qUtf8Printable(message));
    publish(LogLevel::Error, message);
}

LogListener::LogListener(Callback callback) : m_callback(std::move(callback))
{
    callbacks().push_back(&m_callback);
}

LogListener::~LogListener()
{
    std::erase(callbacks(), &m_callback);
}

} // namespace liunian
