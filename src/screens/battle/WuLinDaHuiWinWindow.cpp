/*
 * Answers the ShowTournamentWon post with a window that names the hero as champion, and runs the
 * reward callback when the player claims it.
 */
#include "screens/battle/WuLinDaHuiWinWindow.h"

#include "battle/battle_screens.h"
#include "frame/GameWindow.h"
#include "frame/sound.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "tables/schema/hero.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

const Answer<posts::ShowTournamentWon> shows([](std::function<void()> reward) {
    GameWindow::Show<WuLinDaHuiWinWindow>(std::move(reward));
});

} // namespace

void WuLinDaHuiWinWindow::start()
{
    Play(SE::OK2);
}

QString WuLinDaHuiWinWindow::champion() const
{
    return ToShowString(hero()->f_menpai) + " · " + fullName(hero());
}

QString WuLinDaHuiWinWindow::portrait() const
{
    return heroPortrait();
}

void WuLinDaHuiWinWindow::claim()
{
    // A second click finds the window closed and stops here, so the reward is not given twice.
    if (isClosed())
        return;
    close();
    m_action();
}

} // namespace liunian
