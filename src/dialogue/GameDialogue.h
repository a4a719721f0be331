// The one way to open a conversation, and the memory of who is being talked to. Every entry point replaces the running
// conversation and writes its variables before the first line.
#pragma once

#include "engine/Row.h"
#include "frame/quest_records.h"
#include "tables/schema/names.h"

namespace liunian::GameDialogue {

// Opens `info.conversation` with that character, or with nobody.
void StartConversation(const Row<M_Npc>& npc, const QuestDialogueInfo& info);
// What a tap on a character leads to, which depends on the character's kind.
void TalkTo(const Row<M_Npc>& npc);
// The everyday talk, with its introduction and menu.
void TalkStart(const Row<M_Npc>& npc);
// Back to the everyday menu, with the same character.
void BackToStart();
// With a commission giver and with a quest's character: the quests and affairs name the conversation.
void JiGouStart(const Row<M_Npc>& npc);
void QuestNPCStart(const Row<M_Npc>& npc);

// Opens a conversation and leaves portrait and variables as they are.
void start(const QString& title);
void stop();
bool isShowing();

// The character shown last. It outlives conversations and battles, but not the life.
Row<M_Npc> Npc();
// Shows a character, who becomes the one that the next messages are about. Nobody hides the portrait.
void SetNPC(const Row<M_Npc>& npc);
void ShowZhuJueTouXiang();
void Reset();

void SetVariables(const QuestDialogueInfo& info);
void setVariable(const QString& name, const QVariant& value);
QVariant variable(const QString& name);
// Hands a list to the script as `name`1, `name`2 and so on, and empties what is left of a longer one.
void writeSlots(const QString& name, const QStringList& texts);
// Empties the six menu slots.
void clearMisson();
// The quests' and then the affairs' conversation and menu entries for a character.
QuestDialogueInfo collectMenu(const Row<M_Npc>& npc);

// Sends a message from the running conversation to the quests, and applies their answer to it.
void sendToQuests(const QString& message, const QString& param = {});

} // namespace liunian::GameDialogue
