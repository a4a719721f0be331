/*
 * Returns a reference, so callers set and clear the StartInfo in place.
 */
#include "shell/ScenesParam.h"

#include "engine/service.h"

namespace liunian {

std::optional<ScenesParam::StartInfo>& ScenesParam::startInfo()
{
    return service<std::optional<StartInfo>>();
}

} // namespace liunian
