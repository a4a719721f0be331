// The hero's injuries. Each sits on one of four body parts, is internal or external, and worsens a grade at a time.
// It can be cured within a term of two or three years; after that only rare pills help.
#pragma once

#include "engine/Row.h"
#include "frame/posts.h"
#include "tables/schema/names.h"

namespace liunian::ShangBing {

struct group {
    ShangBingBuWei BuWei;
    ShangBingType Type;
};

// An injury by chance, likelier with age; true when the hero was hurt. After a fight (`notEvent`) the line joins the
// current result and the game is saved; in an event it joins the event's results.
bool GetShangBing(bool notEvent = true);

// A certain injury in an event, and whether there is still anything left to hurt.
group AddShangBing();
bool CanAddShangBing();

// Takes a healing pill. Its lines join the current result.
void ChiYao(const Row<M_GItem>& pill);
// Cures an injury fully, deletes its row and recounts the hero's power.
void ZhiYu(const Row<M_ShangBing>& injury);

// The hero passes out from a blow of the story: the screen goes dark, and `comeTo` goes, by the purpose `type`, to
// whoever struck it once he comes to.
void blackout(BattleType type, const QString& comeTo);

// The uncured injuries.
Rows<M_ShangBing> current();
// An injury's line on the hero page: where, how bad, for how long, and what it costs.
QString describe(const M_ShangBing& injury);

} // namespace liunian::ShangBing

namespace liunian::posts {
// The window that goes dark for the blackout lies above the rules and answers it.
using Blackout = Post<void(BattleType, const QString&), "blackout">;
} // namespace liunian::posts
