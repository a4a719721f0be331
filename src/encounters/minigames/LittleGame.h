// The four mini-games: small timed windows that dungeon rooms, affairs and quests open in place of a fight. Each is the
// rules of one game on a common frame: the hint and its start, the countdown, and the result, which goes back by the
// purpose of the battle record to the dungeon run, the running event or else the affairs, or the quests. The window
// only shows the game and passes on the taps; the game runs on the 50 Hz tick and delayed calls, so a test can play it.
#pragma once

#include "battle/ScenesParam.h"
#include "engine/Registry.h"
#include "tables/schema/names.h"
#include "tables/schema/vocabulary.h"

#include <QObject>
#include <QVariantMap>
#include <memory>

namespace liunian {

class Screen;

enum class LittleGameType { TimingBar = 1, CombinationLock, NumberedButtons, RewardTiles };

class LittleGame {
public:
    // The countdown bar's full width, in the window's units.
    static constexpr float timeBarWidth = 1680;

    virtual ~LittleGame() = default;

    // What the window shows.
    virtual QVariantMap describe() const = 0;
    // The start control of the hint; and the next stage after a cleared one.
    virtual void startGame() {}
    // A tap: on the action button (-1), on a numbered button or on a tile.
    virtual void press(int index) = 0;
    // Every tick of the clock while the window is open.
    virtual void tick() {}
    // Games with a hint wait for its start control.
    virtual bool hasHint() const { return true; }

    // The conversations, messages and steps of the game, if it had any: none of the four talks.
    virtual KindScript script() const { return {}; }

    // The window that shows it: its delayed calls and ticks die with it.
    void attach(Screen* window, ScenesParam::BattleInfo battleInfo);
    const QString& background() const { return m_background; }
    bool isOver() const { return m_isOver; }
    // The share of the countdown left, from 1 to 0, and the seconds it runs in all.
    QVariantMap countdown() const;

protected:
    void setBackground(const QString& name) { m_background = name; }

public:
    // Shows what changed.
    void show();

protected:
    void startCountdown(float seconds);
    void stopCountdown();
    // Windows with a loss: experience on a win, and the hand-back with the win flag.
    void GameOver(bool isWin);
    // The reward tiles, which cannot be lost.
    void leave();
    // A delayed call of the window's.
    void after(float seconds, std::function<void()> call);

private:
    void handBack(bool isWin, bool hasWinFlag);

    Screen* m_window = nullptr;
    ScenesParam::BattleInfo m_battleInfo{BattleType::副本, nullptr};
    QString m_background;
    QObject* m_countdown = nullptr;
    float m_countdownSeconds = 0;
    int m_countdownSerial = 0;
    bool m_isOver = false;
};

Registry<LittleGameType, LittleGame>& littleGameKinds();

template <class T>
struct LittleGameKind {
    explicit LittleGameKind(LittleGameType type)
    {
        registerKind(littleGameKinds(), type, []() -> std::shared_ptr<LittleGame> { return std::make_shared<T>(); });
    }
};

// A stage of the timing bar: the seconds of one sweep, the zone's share of the bar and the stage's time limit.
struct TimingStage {
    float sweep = 0;
    float zone = 0;
    float limit = 0;
};
inline constexpr TimingStage D1{1.6f, 0.35f, 16}, D2{1.4f, 0.3f, 14}, D3{1.2f, 0.25f, 12}, D4{1.1f, 0.225f, 10};

// A round of numbered buttons: how many, and the seconds for all of them.
struct ButtonRound {
    int buttons = 0;
    float seconds = 0;
};

namespace LittleGames {

// Opens the window of a game, which the caller then sets up; none for a game the game does not have.
std::shared_ptr<LittleGame> open(LittleGameType type, const ScenesParam::BattleInfo& battleInfo);

// `cleared` is what a stage stopped inside the zone says.
void openTimingBar(const QString& background, const QString& caption, const std::vector<TimingStage>& stages,
                   const ScenesParam::BattleInfo& battleInfo, const QString& cleared = QStringLiteral("避过了！"));
void openCombinationLock(const QString& background, const QString& caption, const QStringList& chars, int codeLength,
                         float speed, float timeout, const ScenesParam::BattleInfo& battleInfo);
void openNumberedButtons(const QString& background, const std::vector<ButtonRound>& rounds,
                         const ScenesParam::BattleInfo& battleInfo);
// The first `times` prizes are offered, the rest of the picks open empty tiles.
void openRewardTiles(int times, const Rows<M_XingNang>& prizes, const QList<int>& blanks,
                     const ScenesParam::BattleInfo& battleInfo);

} // namespace LittleGames

} // namespace liunian
