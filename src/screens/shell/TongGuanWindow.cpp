/*
 * Gathers title, portrait, story and score once, while the window is built, and hands over to the
 * settlement when it is closed.
 */
#include "screens/shell/TongGuanWindow.h"

#include "frame/GameWindow.h"
#include "frame/life_windows.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "screens/shell/JieSuanWindow.h"
#include "shell/life_review.h"
#include "shell/scenarios.h"
#include "tables/schema/life_settings.h"

namespace liunian {

namespace {
// The bool that comes with the request is ignored. The second function reports whether the window
// is still up.
const LifeWindowOpener opener(
    LifeWindow::StoryCleared, [](bool) { GameWindow::Show<TongGuanWindow>(); },
    [] { return findScreen<TongGuanWindow>() != nullptr; });
} // namespace

TongGuanWindow::TongGuanWindow()
    : m_title("「" + scenarioOf(option()->f_zhujue)->f_jubenname + "」"), m_portrait(heroPortrait()),
      m_detail(scenarioStory(option()->f_zhujue)), m_score(lifeScore(option()->f_zhujue, hero()->f_gongli))
{
}

QString TongGuanWindow::pointText() const
{
    return scoreText(m_score);
}

void TongGuanWindow::settle()
{
    // A second tap finds the window closed, so the settlement is opened only once.
    if (isClosed())
        return;
    close();
    GameWindow::Show<JieSuanWindow>(true);
}

} // namespace liunian
