/*
 * Answers the ShowTournamentRound post with a window that shows one round of the bracket.
 * Pairings, results and the button's caption are worked out on reading, from whether the round is
 * finished. The caption changes with the stage, but a click does the same in each: it closes the
 * window and runs the callback.
 */
#include "screens/battle/WuLinDaHuiWindow.h"

#include "battle/battle_screens.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "tables/schema/characters.h"

namespace liunian {
namespace {

const Answer<posts::ShowTournamentRound> shows([](const Bracket& bracket, std::function<void()> next) {
    GameWindow::Show<WuLinDaHuiWindow>(bracket, std::move(next));
});

} // namespace

WuLinDaHuiWindow::WuLinDaHuiWindow(Bracket daHui, std::function<void()> nextAction)
    : m_bracket(std::move(daHui)), m_nextAction(std::move(nextAction))
{
}

QStringList WuLinDaHuiWindow::rounds() const
{
    return {"十六强", "八强", "四强", "决赛"};
}

// hasWon counts only once the round is finished; before that the result is empty and nobody is
// out. xuanShou is read only for entrants other than the hero.
QVariantMap WuLinDaHuiWindow::describe(int slot, bool hasWon) const
{
    const DaHuiXuanShou& entrant = m_bracket.xuanShous()[slot];
    const bool isDecided = m_bracket.isRoundFinish();
    return {{"name", entrant.isZhuJue ? fullName(hero()) : fullName(entrant.xuanShou)},
            {"portrait", entrant.isZhuJue ? heroPortrait() : portraitOf(*entrant.xuanShou)},
            {"isHero", entrant.isZhuJue},
            {"isOut", isDecided && !hasWon},
            {"result", isDecided ? (hasWon ? "胜" : "负") : ""}};
}

QVariantList WuLinDaHuiWindow::pairings() const
{
    // In a finished round, leftWin gives the left 胜 and the right 负 with isOut set.
    return listOf(m_bracket.duiZhens(), [this](const DaHuiDuiZhen& pairing) {
        return QVariantMap{{"left", describe(pairing.XuanShou1, pairing.leftWin)},
                           {"right", describe(pairing.XuanShou2, !pairing.leftWin)},
                           {"hasHero", pairing.hasZhuJue()}};
    });
}

QString WuLinDaHuiWindow::buttonText() const
{
    if (!m_bracket.isRoundFinish())
        return "开始比武";
    return round() == Bracket::finalRound ? "领取奖励" : "下一轮";
}

void WuLinDaHuiWindow::OnClick()
{
    if (isClosed())
        return;
    close();
    m_nextAction();
}

} // namespace liunian
