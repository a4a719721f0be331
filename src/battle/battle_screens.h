// What the fights' rules ask of their screens, which lie above them. Each screen's own file answers its calls at
// start-up (see frame/posts.h).
#pragma once

#include "frame/posts.h"

#include <functional>

namespace liunian {

class Bracket;
struct SideStrength;

namespace posts {
// The choice of up to so many companions before a fight already arranged against the foes.
using ChooseCompanions = Post<void(int, const SideStrength&), "chooseCompanions">;
// The pairings of the tournament's present round, with the function on the window's only button.
using ShowTournamentRound = Post<void(const Bracket&, std::function<void()>), "showTournamentRound">;
// The tournament is won; the reward runs as the window closes.
using ShowTournamentWon = Post<void(std::function<void()>), "showTournamentWon">;
} // namespace posts

} // namespace liunian
