/*
 * Counts the earned points up on screen, and doubles them once if the advert was watched to its
 * reward. The advert's answer comes back through a static function, which has to find the window
 * again. Finishing either leaves the life for the start scene or, for a deleted save, returns to
 * the start page.
 */
#include "screens/shell/JieSuanWindow.h"

#include "engine/Stage.h"
#include "engine/numbers.h"
#include "frame/GameResult.h"
#include "screens/shell/StartLayer.h"
#include "screens/shell/launch.h"
#include "shell/Ads.h"
#include "shell/meridians.h"
#include "shell/settlement.h"
#include "shell/shell_screens.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

const Answer<posts::SettlementAdvertBack> advertBack(JieSuanWindow::adsBack);

constexpr float ticksToCount = 43;

} // namespace

void JieSuanWindow::start()
{
    GameResult::Begin();
    for (const QString& line : m_settlement.lines)
        GameResult::Append(line, ResultType::GOOD);
    countUp();
}

void JieSuanWindow::countUp()
{
    // Rounded up so that any remainder still moves: 100 points give steps of 3, and the 34th tick
    // is cut to land on exactly 100. After a doubling the count goes on from the number shown.
    m_pointsPerTick = ceilToInt(float(m_settlement.points - m_shownPoints) / ticksToCount);
    m_counter.start();
}

void JieSuanWindow::countOneTick()
{
    m_shownPoints = std::min(m_shownPoints + m_pointsPerTick, m_settlement.points);
    if (m_shownPoints == m_settlement.points)
        m_counter.stop();
    refresh();
}

bool JieSuanWindow::isVideoReady() const
{
    return Ads::OK();
}

void JieSuanWindow::showAds()
{
    if (!m_offersDouble || stage().windows()->top() != this || stage().isChangingScene())
        return;
    if (!isVideoReady()) {
        GameResult::Post("广告视频还在加载中，请稍等几秒再试", ResultType::NORMAL);
        return;
    }
    Ads::SetCurrentAds(AdsType::双倍真元);
    Ads::play();
}

void JieSuanWindow::adsBack(bool adsOK)
{
    JieSuanWindow* window = findScreen<JieSuanWindow>();
    // The offer is withdrawn whatever the outcome, so a second answer finds it gone and adds
    // nothing.
    if (!window || !std::exchange(window->m_offersDouble, false))
        return;
    if (adsOK) {
        // Adds the original amount once more. This must come before the doubling below, or twice
        // as much would be added.
        Meridians::addPoints(window->m_settlement.points);
        window->m_settlement.points *= 2;
        window->countUp();
        GameResult::Post("获得了双倍真元奖励", ResultType::GOOD);
    }
    window->refresh();
}

void JieSuanWindow::finish()
{
    if (stage().windows()->top() != this)
        return;
    if (!m_isDelete) {
        // It stays over the emptied main scene until that has gone.
        leaveLife(ScenesParam::StartInfo(m_settlement.points));
        return;
    }
    close();
    StartLayer::closeWindow();
    GameResult::Post("真元 +" + QString::number(m_settlement.points), ResultType::GOOD);
}

} // namespace liunian
