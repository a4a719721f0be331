// What every tenth floor of the challenge tower pays: set prizes up to the three hundredth, and a draw above it.
#pragma once

namespace liunian::GameMiJing {

inline constexpr int floorsPerReward = 10;

// Gives the hero the floor's reward. Its line joins the current result.
void getReward(int lv);

} // namespace liunian::GameMiJing
