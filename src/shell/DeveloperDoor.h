// The way into the developer scenes, which the game itself does not contain. Only a program that links them unlocks it.
#pragma once

namespace liunian::DeveloperDoor {

inline constexpr const char* sceneName = "DeveloperScene";

void unlock();
bool isUnlocked();

// Loads the developer scene; does nothing while the door is locked.
void enter();
// From enter() until leave(), fights included. No life is running meanwhile.
bool isInside();
// Returns to the title.
void leave();

} // namespace liunian::DeveloperDoor
