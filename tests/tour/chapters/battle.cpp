/*
 * Plays staged fights through the tour, taking pictures and checking the layout of the crowded
 * ones. The chapters build a match, enter it and reach the running fight through scene(), partly
 * with pointer events and partly by calling the fight or its effect player directly. The check
 * functions throw Tour::Lost, which ends the chapter, and depend on the fight that is on screen at
 * that moment.
 */
#include "app/GameView.h"
#include "battle/BattleLayer.h"
#include "engine/enums.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "screens/battle/BattleScene.h"
#include "screens/battle/battle_hints.h"
#include "staging/lives.h"
#include "staging/sparring.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"
#include "tour/Tour.h"

#include <cmath>

namespace liunian {
namespace {

// Dereferences what findScreen returns, so it may be called only while a battle is on screen. It
// looks the scene up afresh on each call, which keeps it right after another enterFight.
BattleScene& scene()
{
    return *findScreen<BattleScene>();
}

void awaitHeroTurn(Tour& tour)
{
    // Steps the game clock alone, without the tour's frames, and returns only once the hero may
    // choose. The wait afterwards lets the animations catch up.
    while (!scene().fight().isChoosing())
        Clock::step();
    tour.wait(1.3);
}

// A fleet hero with two weapons and more moves than the bar shows at once.
void enterRichFight(Tour& tour)
{
    // Both slots are filled before JueSe(hero()) is built from the row below.
    for (const auto& [slot, kind] : {std::pair(&hero()->f_wq1_uid, ItemType::刀), {&hero()->f_wq2_uid, ItemType::剑}}) {
        const auto isOfKind = [wanted = kind](const M_PeiFang& recipe) { return recipe.f_chanwutype == wanted; };
        *slot = CreateZhuangBei(M_PeiFang::FindEntity(isOfKind))->f_uid;
    }
    ScenesParam::BattleParams match = matchOf(fightersOfPower(3000, 6), 3);
    match.zhuJue = JueSe(hero());
    match.zhuJue.tiPo = 1500;
    match.zhuJue.neiGong = 150;
    // The teachers' arts are added after the hero's own, and only to this match's fighter: the
    // hero's row does not change.
    for (const JueSe& teacher : fightersOfPower(6000, 6))
        match.zhuJue.wuGongs.insert(match.zhuJue.wuGongs.end(), teacher.wuGongs.begin(), teacher.wuGongs.end());
    match.zhuJue.shenFa = 1200;
    match.isMaxZhenQi = true;
    enterFight(match);
    awaitHeroTurn(tour);
}

const TourChapter byHand("battle", [](Tour& tour) {
    beginLife();
    enterRichFight(tour);
    tour.tap("battle.swap");
    tour.shot("battle-turn");
    tour.tap("battle.next");
    tour.hold("battle.move1");
    tour.shot("battle-move-hint");
    tour.tap("window.close");
    tour.tap("battle.previous");

    const QPointF foe = tour.centreOf("battle.foe0");
    tour.press(tour.centreOf("battle.hero"));
    tour.moveTo(foe);
    tour.release(foe);
    tour.tap("battle.move1");
    // The press begins 200 to the right of the foe and is dragged onto it. The button stays down
    // through both pictures and is released only over the cancel mark.
    tour.press(foe + QPointF(200, 0));
    tour.moveTo(foe);
    tour.shot("battle-aim");
    tour.moveTo(tour.centreOf("battle.cancel"));
    tour.shot("battle-cancel");
    tour.release(tour.centreOf("battle.cancel"));
    tour.tap("撤销");

    tour.tap("自动");
    for (int moment = 1; moment <= 4; ++moment) {
        tour.wait(7.3);
        tour.shot(QString("battle-auto-%1").arg(moment));
    }
    // Added just before the hint opens, so that the fight has a buff to show.
    scene().fight().hero().addBuff(Buff({BuffType::猛攻, BuffTarget::Self, 2}));
    scene().showJueSeHint(0);
    tour.shot("battle-fighter-hint");
    tour.tap("window.close");
    tour.tap("跳过");
    tour.shot("battle-skip-warning");
    tour.tap("battle.confirmSkip");
    tour.shot("battle-result");
    tour.tap("离开战场");
    tour.wait(1);
});

// The turn-order strip shows every face whole, however many crowd it, in the order of their gauges: no portrait stands
// over another, but for the one who acts, which is drawn larger and on top.
void checkStrip(Tour& tour, const QString& picture)
{
    BattleLayer& fight = scene().fight();
    std::vector<std::pair<float, QRectF>> faces;
    for (size_t index = 0; index < fight.fighters().size(); ++index) {
        const BattleJueSe& fighter = fight.fighters()[index];
        // rectOf throws when its target is not in view, so a living fighter whose face is missing
        // from the strip fails here too.
        if (fighter.hp > 0 && &fighter != fight.actor())
            faces.emplace_back(fighter.jindu, tour.rectOf("battle.gauge." + QString::number(index)));
    }
    // Suits the fight of 14: without the one who acts 13 faces remain, which leaves room for one
    // death. A small fight would never pass.
    if (faces.size() < 12)
        throw Tour::Lost{"the strip shows " + QString::number(faces.size()) + " faces in " + picture};
    std::ranges::sort(faces, {}, [](const auto& face) { return face.first; });
    for (size_t a = 0; a < faces.size(); ++a) {
        const auto& [gauge, face] = faces[a];
        // Only a strictly greater gauge must stand further right; equal gauges may stand either
        // way round.
        if (a > 0 && gauge > faces[a - 1].first && face.center().x() < faces[a - 1].second.center().x())
            throw Tour::Lost{"the strip does not stand in the order of the gauges in " + picture};
        for (size_t b = a + 1; b < faces.size(); ++b) {
            const QPointF apart = face.center() - faces[b].second.center();
            // Faces are measured as circles, with one unit of tolerance: two faces 60 wide must
            // have their centres at least 59 apart, in whatever direction.
            if (std::hypot(apart.x(), apart.y()) < (face.width() + faces[b].second.width()) / 2 - 1)
                throw Tour::Lost{"two faces of the strip stand over each other in " + picture};
        }
    }
}

// A great fight's crowd takes the floor beneath the gauges from near its top to near the window's foot, and no piece is
// drawn past the window's edges.
void checkFloor(Tour& tour, const QString& picture, bool isFilled)
{
    const QSizeF window = tour.view().size();
    // The canvas is scaled by the tighter of the two ratios, so its height is never below 1920. A
    // window of 1080x2400 has the scale 1 and a canvas 2400 high; one of 540x960 has the scale 0.5
    // and a canvas 1920 high.
    const qreal canvasHeight = window.height() / std::min(window.width() / 1080, window.height() / 1920);
    const qreal floorTop = tour.rectOf("battle.gauge").bottom();
    QRectF crowd;
    for (const BattleJueSe& fighter : scene().fight().fighters()) {
        const QString tag = scene().board().pieceOf(fighter).property("tag").toString();
        if (fighter.isDead || !tour.sees(tag))
            continue;
        const QRectF piece = tour.rectOf(tag);
        if (piece.left() < 0 || piece.right() > 1080 || piece.top() < floorTop || piece.bottom() > canvasHeight)
            throw Tour::Lost{tag + " stands off the floor in " + picture};
        // Uniting the null rectangle with the first piece gives that piece, so the origin does not
        // stretch the crowd.
        crowd |= piece;
    }
    // With the floor from 320 to 1920, the crowd must span at least 1200. If no piece was seen the
    // height is 0, and this fails as well.
    if (isFilled && crowd.height() < 0.75 * (canvasHeight - floorTop))
        throw Tour::Lost{"the crowd takes " + QString::number(crowd.height() / (canvasHeight - floorTop), 'f', 2) +
                         " of the floor's height in " + picture};
}

// A long press on a piece, where it is drawn, asks after that fighter.
void checkHeld(Tour& tour, const BattleJueSe& fighter)
{
    const QString tag = scene().board().pieceOf(fighter).property("tag").toString();
    // Taken before the hold, so that the release lands where the press began, whatever has opened
    // or moved since.
    const QPointF drawn = tour.centreOf(tag);
    tour.hold(tag);
    tour.release(drawn);
    const auto* hint = findScreen<JueSeHint>();
    // Comparing names catches a press that was answered by a neighbouring piece.
    if (!hint || hint->property("facts").toMap()["name"].toString() != fighter.jueSe.name())
        throw Tour::Lost{"a long press on " + tag + " does not ask after its fighter"};
    tour.tap("window.close");
}

const TourChapter big("battle-big", [](Tour& tour) {
    beginLife();
    enterFight(matchOf(fightersOfPower(2000, 14), 7, BattleBackGround::室内), Scene::BigBattleScene);
    tour.wait(0.5);
    tour.shot("battle-big");
    checkStrip(tour, "battle-big");
    checkFloor(tour, "battle-big", true);
    // Refers into this fight, so it must not be used after the next enterFight.
    const auto& fighters = scene().fight().fighters();
    const auto height = [](const BattleJueSe& fighter) { return fighter.pos.y; };
    // The two ends of the field, where an error in stretching it would show most.
    checkHeld(tour, *std::ranges::max_element(fighters, {}, height));
    checkHeld(tour, *std::ranges::min_element(fighters, {}, height));
    // Moves game time on in one go, without animation frames; the wait after it runs those.
    Clock::advance(45);
    tour.wait(2);
    tour.shot("battle-big-melee");
    checkStrip(tour, "battle-big-melee");
    checkFloor(tour, "battle-big-melee", false);
    for (const BattleJueSe& fighter : fighters) {
        const QPointF aside = scene().board().pieceOf(fighter).property("spread").toPointF();
        // Picks the pieces drawn well away from their own place: an offset of (9, 9) is about 12.7
        // long and is tested, (8, 8) is about 11.3 and is not.
        if (!fighter.isDead && std::hypot(aside.x(), aside.y()) > 12)
            checkHeld(tour, fighter);
    }
    // The next blow, its area stretched with the field over the pieces it finds.
    bool isStruck = false;
    // The signal is heard during the steps, and isStruck stays true once set, so a blow that comes
    // and goes within one step still counts. The lambda holds isStruck by reference, so the link
    // must be cut before that variable is gone.
    const auto link = QObject::connect(&scene().board(), &BattleContent::blowChanged, [&] {
        isStruck = isStruck || !scene().board().property("blow").toMap().isEmpty();
    });
    // The second condition ends the loop if the fight is over before a blow is seen.
    while (!isStruck && scene().fight().phase() != BattlePhase::GameOver)
        Clock::step();
    QObject::disconnect(link);
    tour.wait(0.3);
    tour.shot("battle-big-blow");
    scene().fight().finish(false);
    tour.wait(1);
    tour.shot("battle-lost");

    enterFight(matchOf(fightersOfPower(2000, 2), 1));
    scene().fight().finish(true);
    tour.wait(1);
    tour.shot("battle-won");

    // Set before the fight is entered; the same lost finish as above is then pictured as a death.
    ScenesParam::IsDeadBattle() = true;
    enterFight(matchOf(fightersOfPower(2000, 2), 1));
    scene().fight().finish(false);
    tour.wait(1);
    tour.shot("battle-death");
});

// Every effect is played, and some are pictured.
const TourChapter effects("battle-effects", [](Tour& tour) {
    beginLife();
    ScenesParam::BattleParams match = matchOf(fightersOfPower(3000, 2), 1);
    enterFight(match);
    BattleLayer& fight = scene().fight();
    BattleJueSe& hero = fight.hero();
    awaitHeroTurn(tour);

    auto* player = scene().findChild<BattleEffect*>();
    // A copy, changed again and again below, so the hero's own move stays as it was.
    ZhaoShi move = hero.basicMove();
    for (const FXType hit : enumMembers<FXType>()) {
        move.zhaoShiFX = hit;
        player->showHurt(hero, move);
    }
    tour.wait(1.5);
    for (const SlashFXType slash : enumMembers<SlashFXType>()) {
        move.slashFX = slash;
        move.name = "大河决堤掌";
        move.rare = isBigMove(slash) ? WuGongRare::绝世 : WuGongRare::进阶;
        player->showAttackCharge(hero, move);
        player->showSlashFX(hero, move);
        // The remainder keeps the value below 73: slash 25 gives 75 % 73 = 2. As 3 and 73 share no
        // factor, 73 slashes in a row get different hits.
        move.zhaoShiFX = FXType(int(slash) * 3 % 73);
        // A wait of 0 passes no game time but still has a frame prepared.
        tour.wait(isBigMove(slash) ? 0.3 : 0);
        player->showHurt(fight.fighters().back(), move);
        // Type and side run through 4 and 3 values, so their pairs repeat only after 12 slashes.
        player->showDamage(fight.fighters().back(), {DamageType(int(slash) % 4), 128, AttackSide(int(slash) % 3)});
        if (int(slash) % 6 == 0)
            tour.shot(QString("battle-effect-%1").arg(int(slash), 2, 10, QChar('0')));
        tour.wait(1.3);
    }
});

} // namespace
} // namespace liunian
