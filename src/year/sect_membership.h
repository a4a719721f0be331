// The part of the sect's conversations that the game calls as well.
#pragma once

namespace liunian::GameDialogue {

// Serves the wall-facing penalty that has just been announced, and goes on with the year.
void MianBiConfirm();

} // namespace liunian::GameDialogue
