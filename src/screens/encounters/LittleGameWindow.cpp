/*
 * Puts a window around a mini-game whose rules live in the LittleGame object. A ticker drives the
 * game and refreshes the view, while taps go through press(). If the game has a hint, presses are
 * held back until startGame() puts the hint away. A finished game takes no more ticks or presses
 * from here.
 */
#include "screens/encounters/LittleGameWindow.h"

#include "encounters/encounter_screens.h"
#include "frame/GameWindow.h"

namespace liunian {
namespace {

const Answer<posts::ShowLittleGame> shows([](LittleGameType type, std::shared_ptr<LittleGame> game) -> Screen* {
    return GameWindow::Show<LittleGameWindow>(type, std::move(game));
});

} // namespace

// The hint is asked of m_game, since the parameter is empty after the move; m_game must therefore
// stay declared before m_isHinting. A game without a hint takes presses at once, and this window
// never calls its startGame().
LittleGameWindow::LittleGameWindow(LittleGameType type, std::shared_ptr<LittleGame> game)
    : m_type(type), m_game(std::move(game)), m_ticker(this,
                                                      [this] {
                                                          // The hint does not hold back the ticks; only a
                                                          // closed window or a finished game does.
                                                          if (!isClosed() && !m_game->isOver()) {
                                                              m_game->tick();
                                                              refresh();
                                                          }
                                                      }),
      m_isHinting(m_game->hasHint())
{
    m_ticker.start();
}

QString LittleGameWindow::kind() const
{
    return littleGameKinds().nameOf(m_type);
}

QString LittleGameWindow::background() const
{
    // Each game's ground, by the name its caller gives; the tiles, which name none, are opened in the hoard's vault.
    static const QSet<QString> grounds{"lg1_back1", "lg2_back", "lg3_back1", "lg3_back2", "lg3_back3", "baix_jiantu"};
    // An empty name means the tiles; a name outside the set falls back to dusk, so no path is
    // built from it.
    const QString& name = m_game->background();
    if (name.isEmpty())
        return "Scenery/game/tiles";
    return grounds.contains(name) ? "Scenery/game/" + name : QString("Scenery/dusk");
}

void LittleGameWindow::startGame()
{
    if (isClosed() || !m_isHinting)
        return;
    m_isHinting = false;
    m_game->startGame();
    refresh();
}

void LittleGameWindow::press(int index)
{
    if (isClosed() || m_isHinting || m_game->isOver())
        return;
    m_game->press(index);
    // The press may have closed this window, so the question is asked again before the refresh.
    if (!isClosed())
        refresh();
}

} // namespace liunian
