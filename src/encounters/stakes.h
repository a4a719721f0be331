// What events and affairs have at stake, and how an advert takes a loss back. An outcome goes in this order:
//
//   EventResult::Begin(), whatever is to stay, allowUndo(), then the losses, posted through EventResult::Append
#pragma once

#include "dialogue/quest_records.h"

namespace liunian {

// The message that ends any event, and any affair whose outcome has been applied.
inline const QString closingMessage = QStringLiteral("结束");

// Opens the result of a fight with who beat whom.
void announceFight(const Row<M_Npc>& foe, bool isWin);

// Whatever changes from here on can be taken back. Lets the conversation offer the advert, if one is ready.
void allowUndo(QuestDialogueInfo& info);
// For an outcome that turns out to have cost nothing.
void withholdUndo(QuestDialogueInfo& info);
// Returns the tables to where allowUndo() found them, and tells the player and the quests.
void undoLosses();

// A share of the hero's fame, but no less than `least` as long as there is any. Returns how much it was.
int loseFame(int least, float share);
void loseGold(int amount);

// Brings the status bar and the hero page up to date.
void refreshHero();

} // namespace liunian
