/*
 * Answers the taps on the bar and works out its red points. These are looked up in the tables at
 * each reading; just the request for a review and the age it was last checked at are kept here.
 * The main buttons act while showsMainButtons() holds, the back button on the other pages.
 */
#include "screens/shell/GameMiddle.h"

#include "frame/GameWindow.h"
#include "frame/notice.h"
#include "life/ZhuJue.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "screens/shell/GameTutor.h"
#include "screens/shell/JiYaoWindow.h"
#include "screens/shell/TapTapWindow.h"
#include "shell/GamePage.h"
#include "tables/schema/belongings.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "year/year.h"

namespace liunian {

GameMiddle::GameMiddle(Screen* parent) : Screen(parent)
{
    // Without a hero the age stays -1, and refresh() fills it in later.
    if (const auto zhuJue = hero())
        m_reviewAge = zhuJue->f_old;
    listenToHero(*this);
}

void GameMiddle::refresh()
{
    if (const auto zhuJue = hero(); zhuJue && zhuJue->f_old != m_reviewAge) {
        // An age of -1 means none was known, so the first one is merely recorded. A bar made at 15
        // checks at 16; one made without a hero records 15 and also checks at 16.
        const bool hasYearTurned = m_reviewAge >= 0;
        m_reviewAge = zhuJue->f_old;
        if (hasYearTurned)
            return CheckMiLing();
    }
    Screen::refresh();
}

void GameMiddle::CheckMiLing()
{
    m_asksForReview = TapTapWindow::isDue();
    // Calls the base version, since the override is what leads here.
    Screen::refresh();
}

bool GameMiddle::isTurningYear() const
{
    return ZhuJue::isTurningYear();
}

bool GameMiddle::isOnHeroPage() const
{
    return GamePage::isShowingZhuJue();
}

bool GameMiddle::hasNewQuest() const
{
    return bool(M_RenWu::FindEntity([](const M_RenWu& quest) { return quest.f_valid && quest.f_isnew; }));
}

bool GameMiddle::hasGoalToClaim() const
{
    return bool(M_MuBiao::FindEntity([](const M_MuBiao& goal) { return goal.f_canget; }));
}

bool GameMiddle::hasMail() const
{
    return bool(M_Mail::FindEntity([](const M_Mail& mail) { return !mail.f_isget; }));
}

int GameMiddle::age() const
{
    return hero()->f_old;
}

void GameMiddle::nextyearclick()
{
    if (showsMainButtons())
        ZhuJue::NextYear();
}

void GameMiddle::ShowHideJiYao()
{
    if (!showsMainButtons())
        return;
    // Clears the mark before the refresh, so the red point goes out as the window opens. Quests
    // that are not valid keep theirs and count as new once they become valid.
    M_RenWu::ForEachEntity([](M_RenWu& quest) {
        if (quest.f_valid)
            quest.f_isnew = false;
    });
    refresh();
    GameWindow::Show<JiYaoWindow>(JiYaoWindow::Quests);
    GameTutor::Next();
}

void GameMiddle::showChuanWen()
{
    if (showsMainButtons())
        GameWindow::Show<JiYaoWindow>(JiYaoWindow::Rumours);
}

void GameMiddle::muBiao()
{
    if (showsMainButtons())
        GamePage::ShowMuBiao();
}

void GameMiddle::tuJian()
{
    if (showsMainButtons())
        GamePage::ShowTuJian();
}

void GameMiddle::showMail()
{
    if (showsMainButtons())
        GamePage::ShowYouJian();
}

void GameMiddle::ShowTapTap()
{
    // Reads and clears the request in one step, so a second tap finds nothing. While the main
    // buttons are hidden, the request is left standing.
    if (!showsMainButtons() || !std::exchange(m_asksForReview, false))
        return;
    refresh();
    GameWindow::Show<TapTapWindow>();
}

void GameMiddle::Back()
{
    if (isOnHeroPage())
        return;
    GameTutor::Next();
    // Asked before GamePage::Back(), while the page being left is still the one showing. Leaving
    // it counts its items as seen, and this is saved unless the tutor is showing.
    if (GamePage::isShowingXingNang()) {
        for (const Row<M_XingNang>& item : heroItems())
            item->f_redpoint = false;
        if (!GameTutor::isShowing())
            DB::Save();
    }
    GamePage::Back();
}

} // namespace liunian
