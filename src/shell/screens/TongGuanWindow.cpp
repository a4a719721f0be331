/*
 * Reads the title, portrait, story and score from the current game and hero once, at construction,
 * and later hands over to JieSuanWindow.
 */
#include "shell/screens/TongGuanWindow.h"

#include "frame/GameWindow.h"
#include "life/hero.h"
#include "shell/life_review.h"
#include "shell/portraits.h"
#include "shell/scenarios.h"
#include "shell/screens/JieSuanWindow.h"

namespace liunian {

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
    // A repeated call after the window has closed stops here, so JieSuanWindow is not shown twice.
    if (isClosed())
        return;
    close();
    GameWindow::Show<JieSuanWindow>(true);
}

} // namespace liunian
