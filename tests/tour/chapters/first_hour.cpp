// The moments of a newcomer's first hour where the game once stood in the player's way: the first fight, aiming from a
// move, what the board shows against what a blow hits, automatic play, and the result lines on the way to another page.
#include "battle/GameBattle.h"
#include "dialogue/GameDialogue.h"
#include "persistence/DB.h"
#include "screens/battle/BattleScene.h"
#include "screens/battle/elbow_room.h"
#include "screens/shell/DiQuPage.h"
#include "shell/GamePage.h"
#include "shell/districts.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"
#include "tour/Tour.h"

#include <QLineF>
#include <QtMath>

namespace liunian {
namespace {

BattleScene& scene()
{
    auto* battle = findScreen<BattleScene>();
    if (!battle)
        throw Tour::Lost{"no fight has begun"};
    return *battle;
}

void enterNest(Tour& tour)
{
    GameBattle::YeGuai(M_Npc::GetEntity("wds_sl山贼1"));
    tour.tap("companions.fight");
    tour.wait(1.5);
}

// Each piece is drawn where its fighter stands, for that is where a blow finds it; one that others crowd is drawn no
// further aside than the board allows, and a mark shows the spot.
void checkPieces(Tour& tour)
{
    const QPointF centre = tour.centreOf("battle.field");
    for (const BattleJueSe& fighter : scene().fight().fighters()) {
        const QiZi& piece = scene().board().pieceOf(fighter);
        const QString tag = piece.property("tag").toString();
        if (fighter.isDead || !tour.sees(tag))
            continue;
        const QPointF drawn = tour.centreOf(tag) - centre;
        const QPointF aside = piece.property("spread").toPointF();
        if (QLineF(drawn, scene().board().frame().toView(fighter.pos) + aside).length() > 2 ||
            QLineF({}, aside).length() > farthestInCrowd + 1)
            throw Tour::Lost{tag + " is drawn away from where it stands"};
    }
}

// Walks the hero's piece as far toward the foe as its stride allows.
void approach(Tour& tour)
{
    tour.press(tour.centreOf("battle.hero"));
    tour.moveTo(tour.centreOf("battle.foe0") + QPointF(0, 90));
    tour.release(tour.centreOf("battle.foe0") + QPointF(0, 90));
}

// The way the README teaches: from a move's button onto the foe, then let go. True if the move covered him.
bool strikeFromMove(Tour& tour, const QString& picture = {})
{
    const QPointF foe = tour.centreOf("battle.foe0");
    const QPointF button = tour.centreOf("battle.move0");
    tour.press(button);
    for (int step = 1; step <= 6; ++step)
        tour.moveTo(button + (foe - button) * step / 6);
    const BattleContent& board = scene().board();
    const QPointF aim = foe - tour.centreOf("battle.field") - board.ghostPlace();
    const qreal turn = std::remainder(qRadiansToDegrees(std::atan2(aim.y(), aim.x())) - board.ghostHeading(), 360.0);
    if (!board.isAiming() || !board.isDragging() || std::abs(turn) > 3)
        throw Tour::Lost{"a drag from a move's button does not aim it at the pointer"};
    const bool covers = board.property("hasTarget").toBool();
    if (!picture.isEmpty())
        tour.shot(picture);
    tour.release(foe);
    if (scene().fight().isChoosing())
        throw Tour::Lost{"letting go of an aimed move does nothing"};
    return covers;
}

bool isOver()
{
    return scene().fight().phase() == BattlePhase::GameOver;
}

const TourChapter firstFight("first-hour-fight", [](Tour& tour) {
    beginLife({.age = 16});
    // The last life ended its fights on automatic play.
    DB::SaveKey(DBKey::HandBattle, false);
    enterNest(tour);
    if (scene().isAuto())
        throw Tour::Lost{"the first fight of a life plays itself"};
    bool hasStruck = false;
    for (int turn = 0; !isOver(); ++turn) {
        if (turn > 40)
            throw Tour::Lost{"the first fight does not end"};
        for (int step = 0; !scene().fight().isChoosing() && !isOver(); ++step)
            Clock::step();
        if (isOver())
            break;
        tour.wait(1.3);
        checkPieces(tour);
        if (turn == 0)
            tour.shot("first-fight-turn");
        approach(tour);
        if (turn == 1) {
            // Aimed away from the foe, the board says what letting go would do; over the cancel zone, it undoes.
            const QPointF hero = tour.centreOf("battle.hero");
            tour.press(hero + QPointF(0, 200));
            tour.moveTo(hero + QPointF(10, 220));
            tour.shot("first-fight-aim-astray");
            tour.moveTo(tour.centreOf("battle.cancel"));
            tour.shot("first-fight-cancel");
            tour.release(tour.centreOf("battle.cancel"));
        }
        hasStruck = strikeFromMove(tour, hasStruck ? QString() : "first-fight-aim") || hasStruck;
    }
    if (!hasStruck)
        throw Tour::Lost{"no aim in the first fight ever covered a foe"};
    tour.wait(2);
    tour.shot("first-fight-end");
    tour.tap("离开战场");
    tour.wait(1.5);

    // Later fights follow the player's last choice again, and say so as they open.
    enterNest(tour);
    if (!scene().isAuto())
        throw Tour::Lost{"a later fight forgets that the player let the fights play themselves"};
    tour.shot("second-fight-auto");
});

// Lines about one page do not follow the player onto the next one, nor cover the status bar on the way.
const TourChapter resultLines("first-hour-results", [](Tour& tour) {
    beginLife({.age = 15, .attributes = 120});
    GamePage::ShowHuoDong(HuoDongType::练功);
    tour.wait(0.5);
    tour.tap("activity.膂力");
    tour.wait(1);
    tour.shot("results-on-page");
    tour.tap("top.hero");
    tour.shot("results-next-page");
    if (tour.sees("toast"))
        throw Tour::Lost{"the result lines follow the player to the hero page"};
});

// Each district talks on a ground of its own: the inn, the lane and the ferry of the capital do not share its gate.
const TourChapter grounds("first-hour-grounds", [](Tour& tour) {
    beginLife();
    GamePage::ShowDiQu(DiDian::京师);
    tour.wait(1);
    QStringList seen;
    for (const char* district : {"ly_hlkz", "ly_lzx", "ly_fld"}) {
        if (GameDialogue::isShowing())
            GameDialogue::stop();
        tour.tap(QString("region.district.") + district);
        const auto* page = findScreen<DiQuPage>();
        if (!page || seen.contains(page->scenery()))
            throw Tour::Lost{QString("the district ") + district + " talks on a ground that another has"};
        seen << page->scenery();
        GameDialogue::TalkTo(presentIn(district).front());
        tour.wait(1);
        tour.shot(QString("ground-") + district);
    }
    GameDialogue::stop();
    GameBattle::QieCuo(presentIn("ly_hlkz").front());
    tour.wait(1.5);
    tour.shot("ground-inn-fight");
});

} // namespace
} // namespace liunian
