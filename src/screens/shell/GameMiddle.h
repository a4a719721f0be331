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
    // The red points and the turning of the year follow the tables, read again at every HeroChanged().
    explicit GameMiddle(Screen* parent = nullptr);

    // Once a year, when the age has changed: shows the button that asks for a review, if that is due.
    void refresh() override;
    void CheckMiLing();

    bool isOnHeroPage() const;
    bool hasNewQuest() const;
    bool hasGoalToClaim() const;
    bool hasMail() const;
    bool isTurningYear() const;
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
    bool showsMainButtons() const { return isOnHeroPage() && !isTurningYear(); }

    bool m_asksForReview = false;
    // The age at which the review was last looked at: a bar made in the middle of a year waits for the next.
    int m_reviewAge = -1;
};

} // namespace liunian
