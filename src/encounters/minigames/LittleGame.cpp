/*
 * Carries a mini-game from its opening to its result. open() makes the game, has its window shown
 * and attaches the two; the countdown and delayed calls then hang on that window. A game ends
 * through GameOver() or leave(), whichever comes first, and both go through handBack(), which
 * closes the window and sends the result to the receiver that the battle record names.
 */
#include "encounters/minigames/LittleGame.h"

#include "dialogue/GameQuest.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/dungeons/GameFuBen.h"
#include "encounters/encounter_screens.h"
#include "encounters/events/GameEvent.h"
#include "engine/Clock.h"
#include "engine/Screen.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "frame/sound.h"
#include "life/EXP.h"
#include "life/hero.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

Registry<LittleGameType, LittleGame>& littleGameKinds()
{
    // Built on the first call, so registrations that run during static initialisation find it
    // ready whatever order the files come in.
    static Registry<LittleGameType, LittleGame> kinds(
        "minigame", [](LittleGameType type) { return QString("LittleGame%1").arg(int(type), 2, 10, QChar('0')); });
    return kinds;
}

std::shared_ptr<LittleGame> LittleGames::open(LittleGameType type, const ScenesParam::BattleInfo& battleInfo)
{
    std::shared_ptr<LittleGame> game = littleGameKinds().make(type);
    if (!game)
        return game;
    littleGameKinds().meet(type);
    game->attach(ask<posts::ShowLittleGame>(type, game), battleInfo);
    return game;
}

void LittleGame::attach(Screen* window, ScenesParam::BattleInfo battleInfo)
{
    m_window = window;
    m_battleInfo = std::move(battleInfo);
}

QVariantMap LittleGame::countdown() const
{
    return {{"seconds", m_countdownSeconds}, {"serial", m_countdownSerial}, {"isRunning", m_countdown != nullptr}};
}

void LittleGame::startCountdown(float seconds)
{
    stopCountdown();
    // A fresh object owns the delayed call, so this countdown can be cancelled without touching
    // the window's other calls.
    m_countdown = new QObject(m_window);
    m_countdownSeconds = seconds;
    // The serial changes with each start, which tells a restart of the same length from the
    // countdown before it.
    ++m_countdownSerial;
    scheduleOnce(m_countdown, seconds, [this] {
        m_countdown->deleteLater();
        // Cleared before GameOver(), so that stopCountdown() in handBack() finds nothing to stop.
        m_countdown = nullptr;
        // GameOver() begins a result just for a win, so the timeout begins its own before adding
        // its line.
        GameResult::Begin();
        GameResult::Append("时间到", ResultType::NORMAL);
        GameOver(false);
    });
    show();
}

void LittleGame::stopCountdown()
{
    if (!m_countdown)
        return;
    // deleteLater() deletes the object later, so its pending call is cancelled here and cannot
    // fire in between.
    Clock::cancelCallsOf(m_countdown);
    m_countdown->deleteLater();
    m_countdown = nullptr;
    show();
}

void LittleGame::after(float seconds, std::function<void()> call)
{
    scheduleOnce(m_window, seconds, std::move(call));
}

void LittleGame::show()
{
    if (m_window)
        m_window->refresh();
}

void LittleGame::GameOver(bool isWin)
{
    // The first result stands: a timeout after a wrong press, for one, changes nothing.
    if (std::exchange(m_isOver, true))
        return;
    if (isWin) {
        GameResult::Begin();
        EXP::GetEXP(hero(), 0.75f);
    } else {
        Play(SE::Fail);
    }
    handBack(isWin, true);
}

void LittleGame::leave()
{
    if (std::exchange(m_isOver, true))
        return;
    GameResult::Begin();
    EXP::GetEXP(hero(), 0.66f);
    handBack(true, false);
}

void LittleGame::handBack(bool isWin, bool hasWinFlag)
{
    stopCountdown();
    // The window goes first: what the result opens stands on its own.
    const ScenesParam::BattleInfo info = m_battleInfo;
    // The record was copied before this, so what follows works on locals and not on members of a
    // game whose window is closed.
    if (m_window)
        m_window->close();
    // After leave() isWin is true but the flag is false: a dungeon run gets the first, the other
    // receivers the second.
    const bool flag = hasWinFlag && isWin;
    switch (info.type) {
    case BattleType::副本:
        if (!isWin) {
            // A loss costs the run 10 to 14 of its state but never takes it below 1: 30 less 12 is
            // 18, and 8 less 12 stays at 1.
            if (const Row<M_FuBen> run = GameFuBen::current())
                run->f_zhuangtai = std::max(1, run->f_zhuangtai - randomInt(10, 15));
        }
        GameFuBen::PlayBack(EventMsg(info.missionMsg, isWin));
        break;
    case BattleType::事件:
        if (GameEvent::HasEvent())
            GameEvent::ReceiveMsg(EventMsg(info.missionMsg, flag));
        else
            GameAffair::ReceiveMsg(QuestMsg(info.npc, info.missionMsg, flag));
        break;
    case BattleType::任务: GameQuest::ReceiveMsg(QuestMsg(info.npc, info.missionMsg, flag)); break;
    default: break;
    }
    HeroChanged();
}

} // namespace liunian
