// State that outlives scenes but not a run of the game. Keeping all of it here, and none in plain statics, lets a test
// or the bot quit and relaunch the game inside one process.
#pragma once

#include <functional>
#include <utility>

namespace liunian {

namespace detail {
void atServiceReset(std::function<void()> destroy);
}

// The one T of this run, made at its first use.
template <class T>
T& service()
{
    static T* instance = nullptr;
    if (!instance) {
        instance = new T;
        detail::atServiceReset([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

// Destroys every service, the youngest first.
void resetServices();

} // namespace liunian
