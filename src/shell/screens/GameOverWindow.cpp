/*
 * Shows the end of a life, with texts and score taken once when the window is made. A retirement
 * is revealed at once, any other end after the fade.
 */
#include "shell/screens/GameOverWindow.h"

#include "dialogue/GameDialogue.h"
#include "engine/Clock.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "shell/GameWindow.h"
#include "shell/life_review.h"
#include "shell/portraits.h"

namespace liunian {
namespace {

constexpr float fadeSeconds = 7.5f;

} // namespace

GameOverWindow::GameOverWindow(bool isRetirement)
    : m_isRetirement(isRetirement), m_isRevealed(isRetirement), m_name(fullName(hero())), m_portrait(heroPortrait()),
      m_detail(epitaph(isRetirement)), m_score(lifeScore(option()->f_zhujue, hero()->f_gongli))
{
}

void GameOverWindow::start()
{
    // Marked and saved before the fade, so that quitting meanwhile cannot undo the end.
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

} // namespace liunian
