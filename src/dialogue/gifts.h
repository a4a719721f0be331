// Gifts to the character talked to, and the wishes that a character confides once the friendship is close enough.
#pragma once

#include "economy/ItemChoice.h"
#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::GameDialogue {

// The kinds of goods that the character collects.
std::vector<ItemType> likedKinds(const M_Npc& npc);
bool likes(const M_Npc& npc, const M_XingNang& gift);
// Hands over one piece: raises the intimacy, plays the sound, appends the line to the current result and writes
// "islike" and "liwuname". Does not save.
void giveGift(const Row<M_Npc>& npc, const Row<M_XingNang>& gift);
// The bag's presents for the character talked to, one at a time. Leaving resumes the conversation.
ItemChoice giftChoice(const Row<M_Npc>& npc);

// The character's first wish that is due and not fulfilled, or none; `isNew` leaves out those that the hero has
// taken on already. Wishes without a quest class never fall due.
Row<M_QingYuan> dueWish(const M_Npc& npc, bool isNew = false);
// Whether the hero has taken the wish on, whether or not it is set aside now.
bool isWishTaken(const M_QingYuan& wish);
// Whether the hero has taken on a wish of the character and not seen it through.
bool hasOpenWish(const M_Npc& npc);
// Refreshes the friendship goals, saves, and starts the current character's due wish. True if one started.
bool checkQingYuan();

// The gift window has closed; `hasSong` if a gift was accepted.
void SongLiBack(bool hasSong);

} // namespace liunian::GameDialogue
