// The turning of the hero's year. A year passes only when the player asks for it:
//
//   NextYear -> (confirmation) -> NextYear2 -> (interlude) -> ToNextYear -> one second -> nextyearAction
//            -> NextYearDialogue(0), resumed step by step by whatever each step opened
//
// The year lies above every quest, affair and event that it ages or draws. A rule below it that closes a step of the
// chain resumes it with resumeYear(), in frame/posts.h, which NextYearDialogue answers.
#pragma once

#include "frame/posts.h"

#include <QStringList>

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

// The steps of the chain that follows, in ChainStep. Whatever a step opens resumes the chain with the number of the
// next.
void NextYearDialogue(int step);

// The sect's yearly duty, the last step of the chain.
void SelectMenPaiRenWu();

} // namespace liunian::ZhuJue

namespace liunian {

// The moment the world moves on by a year: the hero ages, and the shops, the tower and the people with them. It changes
// tables only. Gives the full names of the teammates who rose a level.
QStringList updateWorld();

} // namespace liunian
