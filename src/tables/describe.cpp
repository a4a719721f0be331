/*
 * Turns the generated entry lists into EnumInfo and Column values, keeping their order. Copied
 * QStrings share their data, so names made from UTF-16 literals still point into those literals.
 */
#include "tables/describe.h"

namespace liunian {

EnumInfo describeEnum(const SchemaName& name, std::initializer_list<MemberEntry> members)
{
    EnumInfo info{name.text, {}};
    info.members.reserve(members.size());
    for (const MemberEntry& member : members)
        info.members.push_back({member.value, member.name.text});
    return info;
}

std::vector<Column> describeColumns(std::initializer_list<ColumnEntry> columns)
{
    std::vector<Column> described;
    described.reserve(columns.size());
    for (const ColumnEntry& column : columns)
        described.push_back({column.name.text, column.kind, column.cell, column.enumeration, column.isGroupKey});
    return described;
}

} // namespace liunian
