/*
 * Services push their destroyers onto one list when made, and a reset pops and runs them until it
 * is empty.
 */
#include "engine/service.h"

#include <vector>

namespace liunian {
namespace {

std::vector<std::function<void()>>& destroyers()
{
    static auto* const list = new std::vector<std::function<void()>>;
    return *list;
}

} // namespace

void detail::atServiceReset(std::function<void()> destroy)
{
    destroyers().push_back(std::move(destroy));
}

void resetServices()
{
    while (!destroyers().empty()) {
        const auto destroy = std::move(destroyers().back());
        // Popped before the call, since a destructor that makes a service pushes onto this same
        // list.
        destroyers().pop_back();
        destroy();
    }
}

} // namespace liunian
