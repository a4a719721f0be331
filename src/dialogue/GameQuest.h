// The list of live quests, and the only way in which the rest of the game reaches one. A quest may send messages and
// create quests while it is being called.
#pragma once

#include "engine/Row.h"
#include "frame/quest_records.h"
#include "tables/schema/names.h"

namespace liunian::GameQuest {

// Rebuilds the list from the unfinished rows, unless it is built already: it outlives the trip to a battle.
void Init();
// Forgets the list, when a life is left.
void Reset();

// Whether the game has a class for the type. Menus offer only those that it has.
bool hasKind(QuestType type);

// A type without a class is refused, with an empty answer; so is a story chapter whose row is there already, since
// its characters and items would be made a second time under the same keys.
QuestDialogueInfo CreateQuest(const QuestInfo& request);
// Whether a story chapter of this type has its row, live or cleared and awaiting the settlement.
bool hasChapter(QuestType type);
QuestDialogueInfo ReceiveMsg(const QuestMsg& msg);

// Whether a live quest knows the key, or something that answers for all quests. A key that a script sends and nothing
// hears is a fault of the script or of the kind that it means.
bool isHeard(const QString& key);

// A key that something other than a live quest answers, because the answer begins one: the tournament's host answers
// "WLDH_START" before the tournament's quest exists. It is declared to the content check as the quests' own.
// A key that the host only offers, for any script that needs it, may stand unsent by today's scripts.
struct StandingAnswer {
    enum class Use { Sent, Offered };
    StandingAnswer(const QString& key, std::function<void()> answer, Use use = Use::Sent);
};
// The quests' conversation and menu entries for a character.
QuestDialogueInfo CheckNPC(const Row<M_Npc>& npc);
// Ages every quest by a year; true if any has lapsed unfinished.
bool nextYear();

} // namespace liunian::GameQuest
