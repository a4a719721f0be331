// The turning of the hero's year. A year passes only when the player asks for it:
//
//   NextYear -> (confirmation) -> NextYear2 -> (interlude) -> ToNextYear -> one second -> nextyearAction
//            -> NextYearDialogue(0), resumed step by step by whatever each step opened
//
// The hero's career in a sect is in sect_career.h and sect_leadership.h, in the same namespace.
#pragma once

namespace liunian::ZhuJue {

// The year button. Asks first if a sect quest is open or action points are left.
void NextYear();
// Starts the year: saves, ages quests and affairs, and opens the interlude, if there is one.
void NextYear2();
// Plays the year animation and updates the world a second later.
void ToNextYear();
// True during that second, in which the player can do nothing.
bool isTurningYear();

// Ages the hero and the world, then ends the life or opens whatever the new year starts with.
void nextyearAction();

// The steps of the chain that follows. Whatever a step opens resumes the chain with the number of the next.
enum ChainStep { EventStep, PromotionStep, WallFacingStep, RumourStep, SectOfferStep };
void NextYearDialogue(int step);

// Lights the hero page's martial-arts button ahead of its age, for the bag tutorial.
void showXingNangButton();

} // namespace liunian::ZhuJue
