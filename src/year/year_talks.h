// The two ends of a year's conversations that the game itself calls for.
#pragma once

namespace liunian::GameDialogue {

// Closes the year-end chain: saves, and shows a leader what the sect's level has newly unlocked.
void MenPaiRenWuEnd();
// The hero's last words, which lead to the end of the life.
void GameOver();

} // namespace liunian::GameDialogue
