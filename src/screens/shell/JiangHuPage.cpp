/*
 * Lets the player tap through to a place or the running dungeon, and plays the ride of an escort
 * in up to two legs. A due leg is looked for after the start and at every refresh. Each leg sets
 * the stretch for the marker, covers the map with a guard window and, when its time is up, removes
 * the guard and calls what waits at the end.
 */
#include "screens/shell/JiangHuPage.h"

#include "encounters/dungeons/GameFuBen.h"
#include "engine/Clock.h"
#include "engine/handlers.h"
#include "frame/GameWindow.h"
#include "frame/notice.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "life/sects.h"
#include "quests/commissions/escort_ride.h"
#include "screens/encounters/FuBenPage.h"
#include "shell/GamePage.h"
#include "shell/world_map.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/world.h"

#include <QLineF>

namespace liunian {
namespace {

constexpr float mapUnitsPerSecond = 480;

QLineF wayTo(DiDian target)
{
    // A target of 扬州 would give a way without length, so that ride goes to the middle of the map
    // instead.
    return {positionOf(DiDian::扬州), target == DiDian::扬州 ? middleOfMap : positionOf(target)};
}

float secondsOf(const QLineF& way)
{
    // A way of 960 units takes 2 seconds in all. With the ambush at 0.25 the first leg takes 0.5
    // seconds and the second 1.5, so the marker keeps its speed.
    return float(way.length()) / mapUnitsPerSecond;
}

// The map opens for the ride that the escort's conversation has just sent out.
const Handlers handlers{{"ShowEscortRide", [] { GamePage::ShowDaDiTu(); }}};

const bool isBuiltAhead = GamePage::buildAhead<JiangHuPage>();

} // namespace

void GamePage::ShowDaDiTu()
{
    open<JiangHuPage>();
}

JiangHuPage::JiangHuPage()
{
    listenToHero(*this);
}

void JiangHuPage::start()
{
    // Left to the clock instead of called directly, so that the ride does not begin in the midst
    // of start().
    scheduleOnce(this, 0, [this] { rideOnIfDue(); });
}

void JiangHuPage::refresh()
{
    Screen::refresh();
    rideOnIfDue();
}

void JiangHuPage::rideOnIfDue()
{
    // Must come before takeDueLeg(): a closed page has no map on which to show the leg.
    if (isClosed())
        return;
    const EscortRoute& rest = escortRide();
    const QLineF way = wayTo(rest.target);
    switch (takeDueLeg()) {
    case EscortRoute::Leg::None: return;
    case EscortRoute::Leg::ToAmbush:
        ride(way.p1(), way.pointAt(rest.ambushAt), secondsOf(way) * rest.ambushAt, reachAmbush);
        return;
    case EscortRoute::Leg::Onward:
        // The capture copies the route itself, though `rest` is a reference, so the arrival uses
        // the target, area and consignee of this ride.
        ride(way.pointAt(rest.ambushAt), way.p2(), secondsOf(way) * (1 - rest.ambushAt), [rest] {
            GamePage::ShowDiQuByInfo({rest.target, M_Area::GetEntity(rest.area), M_Npc::GetEntity(rest.npc)});
        });
        return;
    }
}

void JiangHuPage::ride(QPointF from, QPointF to, float seconds, std::function<void()> arrive)
{
    m_leg = {{"from", from}, {"to", to}, {"seconds", seconds}};
    emit legChanged();

    Screen* guard = GameWindow::Show<EscortRide>();
    // If the page closes during the ride, the guard must go with it, or an empty window would go
    // on taking every tap.
    connect(this, &Screen::closed, guard, &Screen::close);
    scheduleOnce(guard, seconds, [guard, arrive = std::move(arrive)] {
        // The guard goes first, so that what opens on arrival is not held back by it.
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
    // Taps are refused during a ride, and an index outside the landmarks is ignored.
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
    // Without a deadline of at least one year the text for the time left is empty.
    return {{"name", run->f_showname},
            {"picture", FuBenPage::pictureOf(run->f_img)},
            {"left", run->f_qixian >= 1 ? "剩余：" + QString::number(run->f_qixian) + "年" : QString()}};
}

void JiangHuPage::showFuBen()
{
    if (!isClosed() && !findScreen<EscortRide>() && GameFuBen::isRunning())
        GamePage::ShowFuBen();
}

} // namespace liunian
