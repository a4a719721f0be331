/*
 * Shows the map and plays the escort ride on it in two legs. Yunbiao() picks the place of the
 * ambush, stores the second leg and rides the first; YunbiaoContinue() releases the second, which
 * ends by opening the target. While a leg runs, the EscortRide window marks it, and taps on the
 * map are ignored.
 */
#include "shell/screens/JiangHuPage.h"

#include "dialogue/GameQuest.h"
#include "encounters/dungeons/GameFuBen.h"
#include "engine/Clock.h"
#include "engine/random.h"
#include "engine/service.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "life/sects.h"
#include "shell/GamePage.h"
#include "shell/portraits.h"
#include "shell/world_map.h"

#include <QLineF>

namespace liunian {
namespace {

constexpr float mapUnitsPerSecond = 480;

// The rest of the way. It outlives the page, because the ambush is fought in another scene.
struct YunBiaoInfo {
    QPointF midpos;
    QPointF targetpos;
    float time = 0;
    DiDian target{};
    QString area;
    QString npc;
    bool isYunBiaoContinue = false;
};

} // namespace

void GamePage::ShowDaDiTu()
{
    open<JiangHuPage>();
}

void JiangHuPage::Yunbiao(DiDian target, const QString& area, const QString& npc)
{
    JiangHuPage* page = findScreen<JiangHuPage>();
    if (!page)
        return;
    // A ride to 扬州 itself would have no length, so it goes to the middle of the map.
    const QLineF way(positionOf(DiDian::扬州), target == DiDian::扬州 ? middleOfMap : positionOf(target));
    const float total = float(way.length()) / mapUnitsPerSecond;
    const float ambushAt = randomFloat(0.5f, 0.9f);
    // A way of 960 units takes 2 seconds. With the ambush at 0.75, the first leg lasts 1.5 seconds
    // and 0.5 is stored. The flag left out here falls back to false.
    service<YunBiaoInfo>() = {way.pointAt(ambushAt), way.p2(), total * (1 - ambushAt), target, area, npc};
    page->ride(way.p1(), way.pointAt(ambushAt), total * ambushAt, [] { GameQuest::ReceiveMsg(QuestMsg("运镖遇劫")); });
}

void JiangHuPage::YunbiaoContinue()
{
    // Set even if the page is not open; the next one to start finds it.
    service<YunBiaoInfo>().isYunBiaoContinue = true;
    if (JiangHuPage* page = findScreen<JiangHuPage>())
        page->start();
}

void JiangHuPage::YunbiaoFail()
{
    if (JiangHuPage* page = findScreen<JiangHuPage>()) {
        page->m_leg.clear();
        emit page->legChanged();
    }
}

void JiangHuPage::start()
{
    scheduleOnce(this, 0, [this] { rideOnIfDue(); });
}

void JiangHuPage::rideOnIfDue()
{
    YunBiaoInfo& rest = service<YunBiaoInfo>();
    // Reading the flag also clears it, so the second leg is ridden only once.
    if (!std::exchange(rest.isYunBiaoContinue, false))
        return;
    // The lambda holds a copy of the rest, so a later escort cannot change where this one arrives.
    ride(rest.midpos, rest.targetpos, rest.time, [rest] {
        GamePage::ShowDiQuByInfo({rest.target, M_Area::GetEntity(rest.area), M_Npc::GetEntity(rest.npc)});
    });
}

void JiangHuPage::ride(QPointF from, QPointF to, float seconds, std::function<void()> arrive)
{
    m_leg = {{"from", from}, {"to", to}, {"seconds", seconds}};
    emit legChanged();

    Screen* guard = GameWindow::Show<EscortRide>();
    // The guard must not outlast the page, since it blocks the taps as long as it is found.
    connect(this, &Screen::closed, guard, &Screen::close);
    scheduleOnce(guard, seconds, [guard, arrive = std::move(arrive)] {
        // Closed before arrive(), which may open a page or set off the ambush.
        guard->close();
        arrive();
    });
}

QVariantList JiangHuPage::places() const
{
    return listOf(landmarks(), [home = homeOf(hero()->f_menpai)](const Landmark& landmark) {
        return QVariantMap{
            {"name", enumName(landmark.place)}, {"position", landmark.position}, {"isHome", landmark.place == home}};
    });
}

QString JiangHuPage::portrait() const
{
    return heroPortrait();
}

void JiangHuPage::showDiQu(int index)
{
    // The index comes from the view, so it is checked against the landmarks.
    if (!isClosed() && !findScreen<EscortRide>() && isIndexOf(index, landmarks()))
        GamePage::ShowDiQu(landmarks()[index].place);
}

} // namespace liunian

namespace liunian {

QVariantMap JiangHuPage::dungeon() const
{
    const Row<M_FuBen> run = GameFuBen::current();
    if (!run)
        return {};
    // With f_qixian below 1, the text about the years left stays empty.
    return {{"name", run->f_showname},
            {"left", run->f_qixian >= 1 ? "剩余：" + QString::number(run->f_qixian) + "年" : QString()}};
}

void JiangHuPage::showFuBen()
{
    if (!isClosed() && !findScreen<EscortRide>() && GameFuBen::isRunning())
        GamePage::ShowFuBen();
}

} // namespace liunian
