#include "tables/describe.h"

namespace liunian {

EnumInfo describeEnum(const char* name, std::initializer_list<MemberEntry> members)
{
    EnumInfo info{name, {}};
    for (const MemberEntry& member : members)
        info.members.push_back({member.value, member.name});
    return info;
}

std::vector<Column> describeColumns(std::initializer_list<ColumnEntry> columns)
{
    std::vector<Column> described;
    for (const ColumnEntry& column : columns)
        described.push_back({column.name, column.kind, column.cell, column.enumeration, column.isGroupKey});
    return described;
}

} // namespace liunian
