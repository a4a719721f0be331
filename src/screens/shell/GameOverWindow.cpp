/*
 * Closes a life: records its end, shows the summary and passes on to the settlement. Name,
 * portrait, epitaph and score are taken once, in the constructor. A retirement is revealed at
 * once, any other end after the fade, and settle() is refused until then.
 */
#include "screens/shell/GameOverWindow.h"

#include "engine/Clock.h"
#include "frame/GameWindow.h"
#include "frame/life_windows.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "persistence/DB.h"
#include "screens/shell/JieSuanWindow.h"
#include "shell/life_review.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"

namespace liunian {
namespace {

constexpr float fadeSeconds = 7.5f;

// Registers how to open this window and how to tell whether it is open.
const LifeWindowOpener opener(
    LifeWindow::EndOfLife, [](bool isRetirement) { GameWindow::Show<GameOverWindow>(isRetirement); },
    [] { return findScreen<GameOverWindow>() != nullptr; });

} // namespace

GameOverWindow::GameOverWindow(bool isRetirement)
    : m_isRetirement(isRetirement), m_isRevealed(isRetirement), m_name(fullName(hero())), m_portrait(heroPortrait()),
      m_detail(epitaph(isRetirement)), m_score(lifeScore(option()->f_zhujue, hero()->f_gongli))
{
}

void GameOverWindow::start()
{
    // Saved before the fade begins, so quitting during it does not undo the end.
    option()->f_isgameover = true;
    DB::Save();
    if (m_isRevealed)
        return;
    scheduleOnce(this, fadeSeconds, [this] {
        m_isRevealed = true;
        refresh();
    });
}

QString GameOverWindow::pointText() const
{
    return scoreText(m_score);
}

void GameOverWindow::settle()
{
    if (isClosed() || !m_isRevealed)
        return;
    close();
    GameWindow::Show<JieSuanWindow>(false);
}

} // namespace liunian
