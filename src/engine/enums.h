// Names and members of the enums that the schema declares.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace liunian {

struct EnumInfo {
    struct Member {
        int value;
        QString name;
    };

    QString name;
    std::vector<Member> members;

    // A number that is no member is named by its digits.
    QString nameOf(int value) const;
    std::optional<int> valueOf(const QString& memberName) const;
};

template <class E>
concept SchemaEnum = requires(E member)
{
    enumInfo(member);
};

template <SchemaEnum E>
QString enumName(E member)
{
    return enumInfo(member).nameOf(static_cast<int>(member));
}

template <SchemaEnum E>
std::optional<E> parseEnum(const QString& memberName)
{
    const std::optional<int> value = enumInfo(E{}).valueOf(memberName);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In the order of their declaration.
template <SchemaEnum E>
std::vector<E> enumMembers()
{
    std::vector<E> members;
    for (const EnumInfo::Member& member : enumInfo(E{}).members)
        members.push_back(static_cast<E>(member.value));
    return members;
}

} // namespace liunian
