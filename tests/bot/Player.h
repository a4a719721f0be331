// A style of play. The bot looks at what is in front and asks the player for one move, made with hands.h; then a frame
// passes. The way from the title into a life, the choice of a sect and the way out of a life are the same for all.
#pragma once

#include "bot/hands.h"

#include <memory>

namespace liunian {
class BattleScene;
}

namespace liunian::bot {

// Made anew for every life. Screens and rows may be gone by the next move: a player remembers keys.
class Player {
public:
    virtual ~Player() = default;

    // The main scene, with nothing over its page. Sooner or later the player has to turn the year.
    virtual void usePage(Screen& page) = 0;
    virtual void useWindow(Screen& window) = 0;
    // A conversation shows a line or offers choices.
    virtual void converse() = 0;
    // A fight that still goes on after many moves is skipped.
    virtual void fight(BattleScene& scene) = 0;
    virtual void learn() { followTutorial(); }

    // Asked ahead of every move, whatever is in front. True if the player has done something else instead.
    virtual bool stray() { return false; }
};

// Taps anything, declines, loses, retires, and quits at odd moments.
std::unique_ptr<Player> randomPlayer(std::uint64_t seed);
// Trains, learns, equips, does its duties and fights to win.
std::unique_ptr<Player> carefulPlayer(std::uint64_t seed);

} // namespace liunian::bot
