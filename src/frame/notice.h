// Rules do not know the screens that show what they change. After changing the hero's figures, money or action points,
// the quests, goals or mail, or the turning of the year, a rule calls HeroChanged(), and every screen that shows any of
// it reads its properties again. Nothing is drawn until the next frame, so several notices in one step draw once.
#pragma once

#include <QObject>

namespace liunian {

class Screen;

class HeroNotice : public QObject {
    Q_OBJECT

signals:
    void changed();
};

HeroNotice& heroNotice();
void HeroChanged();

// Has the screen read again on every notice for as long as it is open.
void listenToHero(Screen& screen);

} // namespace liunian
