// What the generated schema.cpp builds its descriptions of enums and tables with.
#pragma once

#include "engine/Row.h"

namespace liunian {

// The name of an enum, member, table or column. The generated file's names are UTF-16 literals, which the texts point
// into rather than copy: the game builds every description before it starts, and converting thousands of names would
// hold the window up. Any other name is copied.
struct SchemaName {
    template <size_t length>
    SchemaName(const char16_t (&literal)[length]) // NOLINT(google-explicit-constructor): written as a literal
        : text(QString::fromRawData(reinterpret_cast<const QChar*>(literal), qsizetype(length) - 1))
    {
    }
    SchemaName(const char* name) : text(QString::fromUtf8(name)) {} // NOLINT(google-explicit-constructor)

    QString text;
};

struct MemberEntry {
    int value;
    SchemaName name;
};

struct ColumnEntry {
    SchemaName name;
    ColumnKind kind;
    void* (*cell)(RowBase&);
    const EnumInfo* enumeration = nullptr;
    bool isGroupKey = false;
};

EnumInfo describeEnum(const SchemaName& name, std::initializer_list<MemberEntry> members);
std::vector<Column> describeColumns(std::initializer_list<ColumnEntry> columns);

template <class T>
TableSchema describeTable(const SchemaName& name, bool isSaved, std::initializer_list<ColumnEntry> columns)
{
    return {name.text, isSaved, []() -> RowBase* { return new T; },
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
