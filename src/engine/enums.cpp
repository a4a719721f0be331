/*
 * Translates between an enum's numbers and its member names by searching the list in order, so the
 * first of several equal entries wins.
 */
#include "engine/enums.h"

#include <algorithm>

namespace liunian {

QString EnumInfo::nameOf(int value) const
{
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? QString::number(value) : found->name;
}

std::optional<int> EnumInfo::valueOf(const QString& memberName) const
{
    const auto found = std::ranges::find(members, memberName, &Member::name);
    return found == members.end() ? std::nullopt : std::optional(found->value);
}

} // namespace liunian
