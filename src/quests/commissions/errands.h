// The ring of errands: up to a hundred small favours that one character after another asks of the hero. Each errand
// lives in the chain's one row; this is how the next is chosen, what each ring pays, and what the hero learns when he
// scouts a fighter.
#pragma once

#include "engine/Row.h"
#include "frame/quest_records.h"
#include "life/power_windows.h"
#include "tables/schema/names.h"

namespace liunian {

namespace errands {

constexpr int lastRing = 100;

// The seven kinds of errand, as the row's `intparam1` holds them.
enum Kind { Letter = 1, Goods, Gathering, Production, Spar, Lesson, Scouting };

// By ring number.
int getRewardGold(int ring);
ItemRare getItemRare(int ring);
PowerWindow getGongLi(int ring);

// The kind of the next errand: a lesson at every tenth ring, never the kind just run, and no lesson just before one.
Kind drawKind(int ring, int finished);

// Turns the row into the next errand, given by the character it names in `faqijuese`, and writes what that
// character says of it into "nexthuan". Characters made for it are listed in the row's `made`.
void randomNextHuan(const Row<M_RenWu>& row, QuestDialogueInfo& info);
// Sets up the row's errand anew at the same ring and of the same kind, for one whose people have gone. `giver`, if
// there is one, is who would have asked.
void drawAgain(const Row<M_RenWu>& row, const Row<M_Npc>& giver);

// How many of the kind and grade of goods that the row asks for the hero carries.
int goodsHeld(const M_RenWu& row);
Rows<M_XingNang> goodsOffered(const M_RenWu& row);
// The quest log of a goods errand, with the count carried.
QString goodsJournal(const M_RenWu& row);
// What paying for the goods costs instead: the dearest goods of the kind and grade, for each piece asked.
int goodsPrice(const M_RenWu& row);
// "一张二阶琴谱"
QString goodsWanted(const M_RenWu& row);

// What the hero finds out about a fighter, as the one who asked is told.
QString getNpcDatanResult(const Row<M_Npc>& npc);

// The prizes of a tenth ring, after its gold: jade from the fiftieth on, then the ring's own prize. Lines join the
// current result.
void giveRingPrize(int ring);

} // namespace errands

} // namespace liunian
