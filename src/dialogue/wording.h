// The emphases of conversation text.
#pragma once

#include "encounters/emphasis.h"
#include "tables/tables.h"

namespace liunian {

// In the colour of a grade of items or of aptitude.
template <SchemaEnum Grade>
QString inColourOf(Grade grade, const QString& text)
{
    return QString("[em%1]%2[/em%1]").arg(QString::number(int(grade) + 1), text);
}

} // namespace liunian
