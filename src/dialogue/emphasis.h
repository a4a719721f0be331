// How names, places and counts stand out in the texts of conversations, quests and affairs.
#pragma once

#include "engine/enums.h"
#include "engine/rich_text.h"

namespace liunian {

inline QString inSpeech(const QString& words)
{
    return "[em6]" + words + "[/em6]";
}

// In the colour of a grade of items or of aptitude.
template <SchemaEnum Grade>
QString inColourOf(Grade grade, const QString& text)
{
    return QString("[em%1]%2[/em%1]").arg(QString::number(int(grade) + 1), text);
}

inline QString inJournal(const QString& words)
{
    return colored(words, "#A0373A");
}

inline QString inRumour(const QString& words)
{
    return colored(words, "#A0373AFF");
}

// A journal's progress counter: "（1/2）".
inline QString tally(int done, int wanted)
{
    return inJournal(QString("（%1/%2）").arg(done).arg(wanted));
}

} // namespace liunian
