// The way back from a fight: its outcome goes to whoever asked for it.
#pragma once

namespace liunian::GameBattle {

// The main scene calls this when it starts. It does nothing unless a fight's result is waiting.
void Start();

} // namespace liunian::GameBattle
