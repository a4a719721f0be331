/*
 * Drives a little game from a window: a ticker calls its tick() and redraws, and presses are
 * passed on until the game is over or the window closed. While the hint is up presses are ignored;
 * startGame() ends that phase and starts the game.
 */
#include "encounters/screens/LittleGameWindow.h"

namespace liunian {

LittleGameWindow::LittleGameWindow(LittleGameType type, std::shared_ptr<LittleGame> game)
    : m_type(type), m_game(std::move(game)), m_ticker(this,
                                                      [this] {
                                                          if (!isClosed() && !m_game->isOver()) {
                                                              m_game->tick();
                                                              refresh();
                                                          }
                                                      }),
      m_isHinting(m_game->hasHint())
{
    // The ticker runs during the hint too, so a game's tick() has to bear being called before its
    // startGame().
    m_ticker.start();
}

QString LittleGameWindow::kind() const
{
    return littleGameKinds().nameOf(m_type);
}

QString LittleGameWindow::background() const
{
    // Each game's ground, by the name its caller gives.
    static const QMap<QString, QString> grounds{
        {"lg1_back1", "Scenery/place/酆都"},   {"lg2_back", "Scenery/tower"},
        {"lg3_back1", "Scenery/place/紫霄崖"}, {"lg3_back2", "Scenery/place/京师"},
        {"lg3_back3", "Scenery/place/九嶷山"}, {"baix_jiantu", "Scenery/place/鸣沙山"},
    };
    return grounds.value(m_game->background(), "Scenery/dusk");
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
    // The press may have closed the window, which then must not be redrawn.
    if (!isClosed())
        refresh();
}

} // namespace liunian
