// What the fights' rules ask of their screens, which lie above them. Each screen's own file answers its calls at
// start-up (see frame/posts.h).
#pragma once

#include "frame/posts.h"

#include <functional>

namespace liunian {

class Bracket;
struct SideStrength;

namespace posts {
struct ChooseCompanions {
    using Call = void(int, const SideStrength&);
    static constexpr const char* name = "chooseCompanions";
};
struct ShowTournamentRound {
    using Call = void(const Bracket&, std::function<void()>);
    static constexpr const char* name = "showTournamentRound";
};
struct ShowTournamentWon {
    using Call = void(std::function<void()>);
    static constexpr const char* name = "showTournamentWon";
};
} // namespace posts

// The choice of up to `places` companions before a fight already arranged against `foes`.
inline void chooseCompanions(int places, const SideStrength& foes)
{
    ask<posts::ChooseCompanions>(places, foes);
}
// The pairings of the tournament's present round, with `next` on the window's only button.
inline void showTournamentRound(const Bracket& bracket, std::function<void()> next)
{
    ask<posts::ShowTournamentRound>(bracket, std::move(next));
}
// The tournament is won; `reward` runs as the window closes.
inline void showTournamentWon(std::function<void()> reward)
{
    ask<posts::ShowTournamentWon>(std::move(reward));
}

} // namespace liunian
