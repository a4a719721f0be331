// The window of a mini-game: the game's picture and state, the hint with its start, and the taps passed on.
#pragma once

#include "encounters/minigames/LittleGame.h"
#include "engine/Clock.h"
#include "engine/Screen.h"

namespace liunian {

class LittleGameWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString background READ background CONSTANT)
    Q_PROPERTY(bool isHinting READ isHinting NOTIFY changed)
    Q_PROPERTY(QVariantMap game READ game NOTIFY changed)
    Q_PROPERTY(QVariantMap countdown READ countdown NOTIFY changed)

public:
    LittleGameWindow(LittleGameType type, std::shared_ptr<LittleGame> game);

    QString kind() const;
    QString background() const;
    bool isHinting() const { return m_isHinting; }
    QVariantMap game() const { return m_game->describe(); }
    QVariantMap countdown() const { return m_game->countdown(); }

    // The hint's start control.
    Q_INVOKABLE void startGame();
    // The action button is -1; numbered buttons and tiles give their index.
    Q_INVOKABLE void press(int index);

    LittleGame& rules() { return *m_game; }

private:
    LittleGameType m_type;
    std::shared_ptr<LittleGame> m_game;
    Ticker m_ticker;
    bool m_isHinting;
};

} // namespace liunian
