// What the generated schema.cpp builds its descriptions of enums and tables with.
#pragma once

#include "engine/Row.h"

namespace liunian {

struct MemberEntry {
    int value;
    const char* name;
};

struct ColumnEntry {
    const char* name;
    ColumnKind kind;
    void* (*cell)(RowBase&);
    const EnumInfo* enumeration = nullptr;
    bool isGroupKey = false;
};

EnumInfo describeEnum(const char* name, std::initializer_list<MemberEntry> members);
std::vector<Column> describeColumns(std::initializer_list<ColumnEntry> columns);

template <class T>
TableSchema describeTable(const char* name, bool isSaved, std::initializer_list<ColumnEntry> columns)
{
    return {name, isSaved, []() -> RowBase* { return new T; },
            [](const RowBase& row) -> RowBase* { return new T(static_cast<const T&>(row)); }, describeColumns(columns)};
}

template <class T, class Cell>
void* addressOf(RowBase& row, Cell T::*member)
{
    return &(static_cast<T&>(row).*member);
}

template <auto member>
void* cellOf(RowBase& row)
{
    return addressOf(row, member);
}

} // namespace liunian
