// The emphases of conversation text, and the names of the masteries.
#pragma once

#include "tables/tables.h"

namespace liunian {

// A name or a figure that the player should not miss.
inline QString stressed(const QString& text)
{
    return "[em6]" + text + "[/em6]";
}

// In the colour of a grade of items or of aptitude.
template <SchemaEnum Grade>
QString inColourOf(Grade grade, const QString& text)
{
    return QString("[em%1]%2[/em%1]").arg(QString::number(int(grade) + 1), text);
}

// A remark in small print.
inline QString footnote(const QString& text)
{
    return stressed("<size=60>" + text + "</size>");
}

QString masteryName(BingQiType weapon);

} // namespace liunian
