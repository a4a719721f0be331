// What the bot's lives have met of the game, and what they have seen through to its end.
#pragma once

namespace liunian::bot {

// At the start of a life: what the last one left behind is not an end of anything.
void forgetRows();
// Once a frame while the hero lives: quests and affairs whose rows have come to an end.
void watchEnds();
// Per family, the kinds never met, and those met but never ended; and the conversations never opened.
void printReach();

} // namespace liunian::bot
