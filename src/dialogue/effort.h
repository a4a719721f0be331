// What the everyday activities of a conversation have in common: each costs an action point and is saved at once.
#pragma once

namespace liunian::GameDialogue {

// Tells the script how many action points are left.
void writeActionPoints();
// Ends an activity: takes the point, even one that the hero does not have, saves, and refreshes the status bar.
void finishActivity();
// The sound of an outcome that comes in two grades.
void playOutcome(bool isBetter);

} // namespace liunian::GameDialogue
