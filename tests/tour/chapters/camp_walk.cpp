// A stronghold cleared room by room, every game in it played by taps on the real window.
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/dungeons/GameFuBen.h"
#include "engine/Screen.h"
#include "life/hero.h"
#include "screens/encounters/LittleGameWindow.h"
#include "shell/districts.h"
#include "staging/dungeons.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "tables/schema/affairs.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/sects.h"
#include "tour/Tour.h"

#include <QPointer>

namespace liunian {
namespace {

// The window of the game, while it is open. It is gone once the game has ended.
bool isOpen(const QPointer<LittleGameWindow>& window)
{
    // QPointer turns null when the window is destroyed, so a deleted window and one that is closed
    // but still exists both count as ended.
    return window && !window->isClosed();
}

// Waits for the moment a careful player would tap the game's action button, and taps it.
void tapInTime(Tour& tour, const QPointer<LittleGameWindow>& window,
               const std::function<bool(const QVariantMap&)>& isTime)
{
    // At most 2000 looks, 0.02 apart, make a limit of 40 on the tour's clock. If the moment never
    // comes or the window closes, the function returns without a tap.
    for (int tick = 0; tick < 2000 && isOpen(window); ++tick) {
        if (isTime(window->game())) {
            tour.tap("minigame.action");
            return;
        }
        tour.wait(0.02);
    }
}

// Plays whichever game the window holds, reading its state through game() and answering with taps
// on the real controls. The window must be open on entry, since it is used before isOpen is first
// asked.
void playByTaps(Tour& tour, const QPointer<LittleGameWindow>& window, const QString& shot)
{
    if (window->isHinting()) {
        tour.shot(shot + "-hint");
        tour.tap("minigame.start");
    }
    // Kept as a copy, because the window may be gone by the time a move is over.
    const QString kind = window->kind();
    for (int move = 0; move < 40 && isOpen(window); ++move) {
        const QVariantMap game = window->game();
        if (kind == "LittleGame01") {
            tapInTime(tour, window, [](const QVariantMap& state) {
                // With a zone from 100 to 200 the centre is 150: an arrow at 125 is 25 away and is
                // taken, one at 120 is exactly 30 away and is not.
                const float centre = (state["zoneLeft"].toFloat() + state["zoneRight"].toFloat()) / 2;
                return state["canPress"].toBool() && std::abs(state["arrow"].toFloat() - centre) < 30;
            });
            tour.wait(0.2);
            if (move == 0)
                tour.shot(shot + "-cleared");
            tour.wait(0.5);
        } else if (kind == "LittleGame02") {
            tapInTime(tour, window, [](const QVariantMap& state) {
                for (const QVariant& label : state["labels"].toList()) {
                    // The wanted label has to be within 20 of x = 0, on either side: -19 will do,
                    // 20 will not.
                    if (std::abs(label.toMap()["x"].toFloat()) < 20 && label.toMap()["text"] == state["wanted"])
                        return true;
                }
                return false;
            });
            if (move == 0)
                tour.shot(shot + "-turned");
        } else if (kind == "LittleGame03") {
            // Counted once for the round, while the window is asked for again before each press,
            // as a press may end the game.
            const int buttons = int(game["buttons"].toList().size());
            for (int i = 0; i < buttons && isOpen(window); ++i) {
                // A finger rests on the glass for a moment, while the game goes on ticking.
                const QPointF spot = tour.centreOf("buttons.number" + QString::number(i));
                tour.press(spot);
                tour.wait(0.1);
                tour.release(spot);
                if (move == 0 && i == 0)
                    tour.shot(shot + "-pressed");
            }
        } else {
            // The state is read afresh before each tap, because any tap may be the one that sets
            // isDone. Tiles already open are passed over.
            for (int i = 0; i < 12 && !window->game()["isDone"].toBool(); ++i) {
                if (!window->game()["tiles"].toList().value(i).toMap()["isOpen"].toBool())
                    tour.tap("tiles.tile" + QString::number(i));
            }
            tour.shot(shot + "-opened");
            tour.tap("tiles.leave");
        }
    }
}

// Begins the affair, storms the place and then answers whatever is on screen, one thing a turn.
// The order of the tests decides: an open game comes before a pending fight, a fight before a
// talk, and a way onward is tapped only when none of them is waiting.
void walk(Tour& tour, AffairType type, const QString& shots)
{
    beginLife({.age = 35, .rank = DiWei::掌门, .attributes = 400});
    GameAffair::begin(type);
    GamePage::ShowDiQuByInfo(whereIs(dungeons::campLeader(type)));
    tour.wait(1);
    tour.choose("率众踏平");
    tour.wait(1);
    int room = -1;
    int games = 0;
    for (int move = 0; move < 200 && GameFuBen::isRunning(); ++move) {
        // Put back to 10 before every move, so what the rooms take from it never adds up and stops
        // the walk.
        hero()->f_xingdongli = 10;
        if (LittleGameWindow* window = findScreen<LittleGameWindow>()) {
            // The counter goes up before it is used, so the first game of the camp, if it is a
            // LittleGame01, is shot under names that start with camp-game1-LittleGame01.
            playByTaps(tour, window, QString("%1-game%2-%3").arg(shots).arg(++games).arg(window->kind()));
        } else if (fights::isPending()) {
            fights::win();
        } else if (GameDialogue::isShowing()) {
            tour.listen();
            // Listening may carry the talk to its end, so it is asked again before a choice is
            // made.
            if (GameDialogue::isShowing()) {
                tour.shot(shots + "-talk");
                tour.choose("");
            }
        } else {
            // Starting from -1 makes room 0 count as new. Later turns in the same room take no
            // second picture.
            if (GameFuBen::current()->f_room != room) {
                room = GameFuBen::current()->f_room;
                tour.shot(QString("%1-room%2").arg(shots).arg(room));
            }
            // At the gate the wall is climbed, to play its game; elsewhere the first way is taken.
            const QString choice = room == 0 && tour.sees("fuben.choice1") ? "fuben.choice1" : "fuben.choice0";
            // A room that offers no choice is left by the plain way onward.
            tour.tap(tour.sees(choice) ? choice : "fuben.next");
        }
        tour.wait(0.6);
    }
    tour.wait(1);
    tour.shot(shots + "-cleared");
}

const TourChapter strongholdWalk("camp-walk", [](Tour& tour) { walk(tour, AffairType::山寨, "camp"); });
const TourChapter depotWalk("depot-walk", [](Tour& tour) { walk(tour, AffairType::东厂, "depot"); });

} // namespace
} // namespace liunian
