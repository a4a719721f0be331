// What must hold of a life's tables, whatever the player has done.
#pragma once

namespace liunian::bot {

// Quick enough for every move.
void checkHero();
// Goes through all the tables.
void checkWorld();

} // namespace liunian::bot
