// Plays the pending fight on the real battle scene and returns to the main scene, where its result has then been handed
// on. Call these once the fight has been asked for; without a pending fight they log an error.
// If the companion window is open, the hero goes with whoever is ticked in it.
#pragma once

namespace liunian::fights {

// Whether a fight's scene is up, or on its way.
bool isPending();

// Lets the computer fight for the hero to the end. True if the hero won.
bool play();
// Skips the fight at its first moment, as the player may: the strength of both sides decides. True if the hero won.
bool skip();
// Decides the fight by decree.
void win();
void lose();

} // namespace liunian::fights
