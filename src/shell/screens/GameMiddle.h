// The bar at the foot of the main scene: on the hero page the main buttons with their red points, on every other page
// the back button. It also plays the turning of the year, during which nothing can be tapped.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class GameMiddle : public Screen {
    Q_OBJECT
    Q_PROPERTY(bool isOnHeroPage READ isOnHeroPage NOTIFY changed)
    Q_PROPERTY(bool hasNewQuest READ hasNewQuest NOTIFY changed)
    Q_PROPERTY(bool hasGoalToClaim READ hasGoalToClaim NOTIFY changed)
    Q_PROPERTY(bool hasMail READ hasMail NOTIFY changed)
    Q_PROPERTY(bool isTurningYear READ isTurningYear NOTIFY changed)
    Q_PROPERTY(bool asksForReview MEMBER m_asksForReview NOTIFY changed)
    Q_PROPERTY(int age READ age NOTIFY changed)

public:
    using Screen::Screen;

    // The red points follow the tables; these have them looked at again. All do nothing outside the main scene.
    static void JiYaoAlert() { refreshScreen<GameMiddle>(); }
    static void checkMail() { refreshScreen<GameMiddle>(); }
    // Once a year: shows the button that asks for a review, if that is due.
    static void CheckMiLing();

    static void ShowNextYearAnimation() { setTurningYear(true); }
    static void HideNextYearAnimation() { setTurningYear(false); }

    bool isOnHeroPage() const;
    bool hasNewQuest() const;
    bool hasGoalToClaim() const;
    bool hasMail() const;
    bool isTurningYear() const { return m_isTurningYear; }
    int age() const;

    Q_INVOKABLE void nextyearclick();
    Q_INVOKABLE void ShowHideJiYao();
    Q_INVOKABLE void showChuanWen();
    Q_INVOKABLE void muBiao();
    Q_INVOKABLE void tuJian();
    Q_INVOKABLE void showMail();
    Q_INVOKABLE void ShowTapTap();
    Q_INVOKABLE void Back();

private:
    static void setTurningYear(bool isTurning);
    bool showsMainButtons() const { return isOnHeroPage() && !m_isTurningYear; }

    bool m_isTurningYear = false;
    bool m_asksForReview = false;
};

} // namespace liunian
