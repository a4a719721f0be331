// How names, places and counts stand out in the texts of quests and affairs.
#pragma once

#include "engine/rich_text.h"

namespace liunian {

inline QString inSpeech(const QString& words)
{
    return "[em6]" + words + "[/em6]";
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
