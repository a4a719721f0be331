/*
 * Runs the pending fight and stands between it, the board, the effects and the player. The fight
 * calls back through the show methods of BattleView, which pass each event to the pieces, the
 * board or the effects. The player's presses come in through the invokable methods, which check
 * the phase or state before touching the fight. Asking to skip pauses the fight until the question
 * is answered or the fight ends. showEnd puts away what is still open and then shows the result.
 */
#include "screens/battle/BattleScene.h"

#include "frame/GameWindow.h"
#include "frame/sound.h"
#include "life/hero.h"
#include "life/rarity_colours.h"
#include "persistence/DB.h"
#include "screens/battle/BattleResult.h"
#include "screens/battle/battle_hints.h"
#include "screens/shell/GameTutor.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

const SceneKind<BattleScene> normalKind("BattleScene");
const SceneKind<BigBattleScene> bigKind("BigBattleScene");

QString strengthText(float strength)
{
    return QString::number(roundToInt(strength));
}

// Why a skipped fight ended as it did.
QString skipReason(const SkipOutlook& outlook, bool hasHeroFallen)
{
    if (hasHeroFallen)
        return "跳过之时，你已倒下。";
    // The figures are compared before rounding, so 100.4 against 100.3 reads 胜过 though both print
    // as 100. When ours is not greater, the outcome picks the word: 不输于 for a win, 不及 for a loss.
    const QString comparison = outlook.ours > outlook.theirs ? "胜过" : outlook.isWin ? "不输于" : "不及";
    return "按实力定胜负：我方 " + strengthText(outlook.ours) + "，" + comparison + "对方 " +
           strengthText(outlook.theirs) + "。";
}

// Why a fight lost where the hero's side still stands was lost: only the hero's fall decides it.
QString fallReason(BattleLayer& fight, const BattleJueSe& hero)
{
    // The hero is left out by address, so the argument has to be the fight's own object and not a
    // copy. With nobody else standing on the hero's side, the reason stays empty.
    const auto standing = std::ranges::count_if(fight.fighters(), [&](const BattleJueSe& fighter) {
        return &fighter != &hero && !fighter.isDead && !fighter.isFoeOf(hero);
    });
    return standing > 0 ? "你已倒下。你一倒，这一仗便算输了，同伴还站着也不算。" : QString();
}

} // namespace

// The members are built in the order they are declared, so m_fight has to come first: the hero
// reference, the turn and the board all take hold of it.
BattleScene::BattleScene(const Field& field)
    : m_fight(ScenesParam::battleParams().value(), field, *this, this),
      m_backdrop(!ScenesParam::battleParams()->scenery.isEmpty()
                     ? ScenesParam::battleParams()->scenery
                     : "Scenery/battle/" + enumName(ScenesParam::battleParams()->backGround))
{
    ScenesParam::battleParams()->field = isBig() ? Scene::BigBattleScene : Scene::BattleScene;
    m_isFirstFight = !isTutor() && !isBig() && option() && !option()->f_battle_hints;
    // The key goes on remembering the player's choice; a lesson and a first fight are still the player's to play.
    const bool isByHand = ScenesParam::battleParams()->isByHand || m_isFirstFight;
    // The computer plays only if this is no lesson, no fight to be played by hand and the
    // HandBattle key is not set. m_isFirstFight must be settled before this.
    m_fight.setAuto(!isTutor() && !isByHand && !DB::LoadKeyToBool(DBKey::HandBattle));
    // A change of aim alters which move is marked as selected, so the bar has to be read again.
    connect(m_board, &BattleContent::aimedAreaChanged, this, &BattleScene::refresh);
}

void BattleScene::start()
{
    Play(BGM::Battle);
    // The lesson is begun before the fight, because the hero's turn moves it on through
    // GameTutor::Next.
    if (isTutor())
        GameTutor::StartTutor(TutorListen::战斗);
    m_fight.start();
}

// The order of sortedMoves is what the bar's indices mean. selectZhaoShi and showZhaoShiHint sort
// again in the same way, so a change of order must reach all three.
QVariantList BattleScene::moves() const
{
    return listOf(sortedMoves(m_hero), [this](const ZhaoShi* move) {
        return QVariantMap{{"name", move->name},
                           {"colour", DarkColor2(move->rare)},
                           {"icon", weaponIconOf(move->bingQi)},
                           {"cost", move->cost},
                           {"isEnabled", m_fight.isChoosing() && m_hero.canUse(*move)},
                           {"isSelected", m_turn.isAiming() && m_turn.action().zhaoShi == move}};
    });
}

void BattleScene::autoBattle()
{
    if (isTutor() || isBig() || m_fight.phase() == BattlePhase::GameOver)
        return;
    // The key stores play by hand, the opposite of auto, and is written before the switch. Turning
    // auto off saves true and then sets auto to false.
    DB::SaveKey(DBKey::HandBattle, isAuto());
    m_fight.setAuto(!isAuto());
    refresh();
}

SkipOutlook BattleScene::skipOutlook() const
{
    // While the question is up this is the outlook frozen by askSkip; otherwise it is worked out
    // afresh on each read.
    return m_isSkipAsked ? m_shownOutlook : m_fight.skipOutlook();
}

QString BattleScene::skipWarning() const
{
    const SkipOutlook outlook = skipOutlook();
    return "跳过不只是略过动画：此刻便按双方剩下的实力（功力乘以所剩体力，功力差出档次的再加减几成）定胜负。\n我方 " +
           strengthText(outlook.ours) + "，对方 " + strengthText(outlook.theirs) + "，此时跳过算作" +
           (outlook.isWin ? "<color=#578454>胜</color>" : "<color=#A0373A>负</color>") + "。战斗停着，等你定夺。";
}

void BattleScene::askSkip()
{
    if (isTutor() || isClosed() || m_fight.phase() == BattlePhase::GameOver)
        return;
    // A second press of the button takes the question back.
    if (m_isSkipAsked) {
        keepFighting();
        return;
    }
    // The fight waits for the answer, so that the figures asked about are the ones it is decided by.
    m_fight.pause();
    // Kept so that the warning and tiaoGuo use the same outlook.
    m_shownOutlook = m_fight.skipOutlook();
    m_isSkipAsked = true;
    refresh();
}

void BattleScene::keepFighting()
{
    m_isSkipAsked = false;
    m_fight.resume();
    refresh();
}

void BattleScene::tiaoGuo()
{
    if (isTutor() || isClosed())
        return;
    // An answered question is decided by the figures that were shown; without one, the fight works
    // out its own.
    if (m_isSkipAsked)
        m_fight.tiaoGuo(m_shownOutlook);
    else
        m_fight.tiaoGuo();
}

void BattleScene::selectZhaoShi(int index)
{
    if (const auto moves = sortedMoves(m_hero); isIndexOf(index, moves))
        m_board->setAttackArea(*moves[size_t(index)]);
}

void BattleScene::showZhaoShiHint(int index)
{
    const auto moves = sortedMoves(m_hero);
    if (isIndexOf(index, moves) && m_fight.isChoosing() && !GameWindow::isShowing())
        GameWindow::Show<ZhaoShiHint>(*moves[size_t(index)]);
}

void BattleScene::showJueSeHint(int id)
{
    // A fighter's ID doubles as its index in fighters().
    if (isIndexOf(id, m_fight.fighters()) && !m_fight.fighters()[size_t(id)].isDead && !GameWindow::isShowing())
        GameWindow::Show<JueSeHint>(m_fight.fighters()[size_t(id)]);
}

void BattleScene::cheXiao()
{
    // Cancelling goes back to the start of the hero's turn, ghost and all, by the same path the
    // fight uses to open it.
    if (m_turn.isAiming())
        showHeroTurn();
}

void BattleScene::swapWuqi()
{
    if (!hasSwap() || !m_fight.isChoosing() || m_turn.isDragging())
        return;
    m_fight.swapWuqi();
    showStatus(m_hero);
    // The aimed move may not belong to the weapon now in hand, so the aim passes to the first move
    // of the new bar.
    if (m_turn.isAiming())
        selectZhaoShi(0);
    refresh();
}

void BattleScene::showProgress()
{
    for (const BattleJueSe& fighter : m_fight.fighters())
        m_board->pieceOf(fighter).updateLine(&fighter == m_fight.actor());
    // exchange stores the present qi and returns the one last shown, so the screen refreshes only
    // on a change. With 3 shown and 4 now, 4 is stored and 3 differs from it; the next call finds
    // 4 and 4 and does nothing.
    if (std::exchange(m_shownQi, m_hero.zhenqi()) != m_hero.zhenqi())
        refresh();
}

void BattleScene::showHeroTurn()
{
    // The turn is reset first, since the board and the bar read their aim and ghost from it.
    m_turn.reset();
    m_board->makeRoom();
    showProgress();
    m_board->refresh();
    refresh();
    GameTutor::Next();
}

void BattleScene::showMove(const BattleJueSe& fighter, FieldPoint destination, float seconds)
{
    m_board->walk(fighter, destination, seconds);
    m_board->makeRoom();
    // The move range and ghost belong to the hero alone, so other fighters' steps need no refresh
    // of them.
    if (&fighter == &m_hero) {
        m_board->refresh();
        refresh();
    }
}

void BattleScene::showFacing(const BattleJueSe& fighter)
{
    m_board->pieceOf(fighter).turnTo(fighter.facing);
}

void BattleScene::showStatus(const BattleJueSe& fighter)
{
    m_board->pieceOf(fighter).updateStatus();
    // Icons are placed for the whole board, as one piece's row has to keep clear of the others.
    m_board->placeStates();
}

void BattleScene::showResult(const BattleJueSe& fighter, const AttackResult& result)
{
    m_effects->showDamage(fighter, result);
    if (result.damageType == DamageType::ShanBi)
        emit m_board->pieceOf(fighter).dodged();
}

void BattleScene::showRest(const BattleJueSe& fighter)
{
    m_effects->showRest(fighter);
}

void BattleScene::showCharge(const BattleJueSe& fighter, const ZhaoShi& move)
{
    m_effects->showAttackCharge(fighter, move);
}

void BattleScene::showBlow(const BattleJueSe& fighter, const ZhaoShi& move)
{
    m_board->showAttackingArea(fighter, move);
    m_effects->showSlashFX(fighter, move);
    emit m_board->pieceOf(fighter).lunged();
}

void BattleScene::showImpact(const BattleJueSe& target, const ZhaoShi& move)
{
    m_effects->showHurt(target, move);
    emit m_board->pieceOf(target).hurt();
}

void BattleScene::hideBlow()
{
    m_board->hideAttackingArea();
}

void BattleScene::showEnd(bool isWin)
{
    // A confirmed skip ends the fight with the question still up and the fight paused, so both are
    // undone before anything is drawn.
    m_isSkipAsked = false;
    m_fight.resume();
    hideBlow();
    showProgress();
    for (const BattleJueSe& fighter : m_fight.fighters())
        showStatus(fighter);
    m_board->refresh();
    refresh();

    // m_isFirstFight is set only when option() exists, which is why it is not tested again here.
    if (m_isFirstFight)
        option()->f_battle_hints = true;
    GameBGM::Stop();
    Play(isWin ? SE::Win : SE::Lost);
    // Open hints are closed before the result is shown, or this would close the result too.
    stage().windows()->closeAll();
    const auto& skipped = m_fight.skipped();
    // A skip is explained whichever way it went; a fight played out is explained only when it was
    // lost with the hero down.
    const QString reason = skipped                   ? skipReason(*skipped, m_hero.isDead)
                           : !isWin && m_hero.isDead ? fallReason(m_fight, m_hero)
                                                     : QString();
    GameWindow::Show<BattleResult>(isWin, reason);
}

} // namespace liunian
