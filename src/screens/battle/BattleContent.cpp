/*
 * Shows the fighters as pieces on the board and turns the player's gestures into the hero's turn.
 * Layout runs one way: a new room size or a walk beyond the known box gives a new frame, then the
 * pieces are drawn apart, then their name plates, and last their rows of states. Gestures change
 * the turn first, and refresh then reads the targets back from it to mark the pieces. The
 * tutorial's calls drive the same turn on whichever board is open.
 */
#include "screens/battle/BattleContent.h"

#include "screens/battle/elbow_room.h"
#include "screens/battle/status_room.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

// An area as closed lines. A full circle is cut in two, so that no seam joins its outer edge to its inner one.
QVariantList loopsOf(const ZhaoShiAttackArea& area)
{
    const Outline outline = outlineOf(area);
    const bool isCircle = area.areaType == AttackAreaType::Squald && area.squaldParam.angle >= 360;
    // Decides where the second loop starts. Other shapes stay whole; a ring of 10 points splits
    // into 0 to 4 and 5 to 9. A filled circle splits off only its last point, which the size test
    // below then drops.
    const auto seam = !isCircle ? outline.size() : area.squaldParam.isFill ? outline.size() - 1 : outline.size() / 2;

    std::array<QVariantList, 2> loops;
    for (size_t i = 0; i < outline.size(); ++i)
        loops[i < seam ? 0 : 1].append(toView(outline[i]));
    QVariantList closed;
    for (QVariantList& loop : loops) {
        // Fewer than three points enclose nothing. The first point is repeated to close the line,
        // and the QVariant around the loop keeps it one element instead of spilling its points
        // into the outer list.
        if (loop.size() > 2)
            closed.append(QVariant(loop << QVariant(loop.front())));
    }
    return closed;
}

FieldPoint fieldPoint(QPointF pos)
{
    // Only narrows the numbers: the tutorial gives positions in the field's measure, unlike a
    // drag, whose points go through m_frame.
    return {float(pos.x()), float(pos.y())};
}

} // namespace

BattleContent::BattleContent(BattleLayer& fight, HeroTurn& turn, Screen* parent)
    : Screen(parent), m_fight(fight), m_turn(turn)
{
    int allies = 0;
    int foes = 0;
    for (const BattleJueSe& fighter : fight.fighters()) {
        // Foes and allies are numbered apart in the order of the fight, giving names like
        // battle.foe0 and battle.ally0.
        const QString tag = fighter.ID == 0                 ? QString("hero")
                            : fighter.isFoeOf(fight.hero()) ? "foe" + QString::number(foes++)
                                                            : "ally" + QString::number(allies++);
        m_pieces.append(new QiZi(fighter, "battle." + tag, m_frame, this));
        // The box ends up holding all the starting positions, and frames are later fitted to it.
        m_box = boxAround(m_box, fighter.pos);
    }
    // Has to wait until the loop is done, as it looks up the piece of each living fighter.
    makeRoom();
}

void BattleContent::setRoom(QSizeF room)
{
    if (room == m_room)
        return;
    m_room = room;
    // Zero seconds, because a resize should not make the pieces glide.
    reframe(0);
}

void BattleContent::setShown(QRectF shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    // What is visible affects only the rows of states, so the frame and the pieces stay put.
    placeStates();
}

void BattleContent::walk(const BattleJueSe& fighter, FieldPoint destination, float seconds)
{
    // A walk that ends inside the box keeps the frame, so the view doesn't shift with each step.
    if (!m_room.isEmpty() && !m_box->contains(destination.x, destination.y)) {
        m_box = boxAround(m_box, destination);
        reframe(seconds);
    }
    // Comes after reframe, so that the walk is laid out in the new frame.
    pieceOf(fighter).walkTo(destination, seconds);
}

// Every piece glides to its place in the new frame as the walk that called for it goes on.
void BattleContent::reframe(float seconds)
{
    // The new frame comes first, since the pieces take their places from it, and makeRoom then
    // reads those places.
    m_frame = frameAround(*m_box, m_room);
    for (QObject* piece : std::as_const(m_pieces))
        static_cast<QiZi*>(piece)->reframe(seconds);
    makeRoom();
    emit framed();
    emit changed();
}

void BattleContent::makeRoom()
{
    QList<QiZi*> standing;
    QList<QPointF> places;
    // Stays -1 when nobody among the living is acting; otherwise it is an index into standing, not
    // into the fighters, as the dead are skipped.
    qsizetype actor = -1;
    for (const BattleJueSe& fighter : m_fight.fighters()) {
        if (!fighter.isDead) {
            // Compares addresses, so the loop must go over the fighters by reference; a copy would
            // never match.
            if (&fighter == m_fight.actor())
                actor = standing.size();
            standing.append(&pieceOf(fighter));
            places.append(standing.back()->place());
        }
    }
    // Reaches one full room size from the origin each way: a room of 800 by 600 gives -800 to 800
    // and -600 to 600. Without a room the rectangle is empty.
    const QRectF onScreen = !m_room.isEmpty()
                                ? QRectF(-m_room.width(), -m_room.height(), 2 * m_room.width(), 2 * m_room.height())
                                : QRectF();
    // First of two passes. The pieces are spread here, and the plates are gathered from the places
    // where they are then drawn, so the second pass doesn't work with outdated places.
    const QList<QPointF> spreads = drawnApart(places, actor, pieceHeight, onScreen);
    QList<NamePlate> plates;
    for (qsizetype i = 0; i < standing.size(); ++i) {
        standing[i]->spreadBy(spreads[i]);
        plates.append({standing[i]->drawnPlace(), plateWidth(standing[i]->name())});
    }
    const QList<QPointF> shifts = elbowRoom(plates, actor);
    for (qsizetype i = 0; i < standing.size(); ++i)
        standing[i]->nudgeBy(shifts[i]);
    // The rows of states hang on the drawn places, so they are set after the spreading.
    placeStates();
}

void BattleContent::placeStates()
{
    // The three lists are filled together and share their index, and so do the rows that come
    // back.
    QList<QiZi*> standing;
    QList<QPointF> places;
    QList<int> counts;
    for (const BattleJueSe& fighter : m_fight.fighters()) {
        if (fighter.isDead)
            continue;
        QiZi& piece = pieceOf(fighter);
        standing << &piece;
        places << piece.drawnPlace();
        counts << int(piece.stateCount());
    }
    const QList<QPointF> rows = statusRows(places, counts, m_shown);
    for (qsizetype i = 0; i < standing.size(); ++i)
        standing[i]->placeStatesAt(rows[i]);
}

void BattleContent::refresh()
{
    // While the drag is over the cancel zone the list is empty, so the marks vanish and
    // m_hasTarget turns false, although the turn still holds its aim.
    const std::vector<BattleJueSe*> targets = m_turn.isCancelling() ? std::vector<BattleJueSe*>() : m_turn.targets();
    m_hasTarget = !targets.empty();
    // Goes over all the fighters, not just the targets, so that marks from the last aim are taken
    // off.
    for (const BattleJueSe& fighter : m_fight.fighters())
        pieceOf(fighter).setTargeted(std::ranges::find(targets, &fighter) != targets.end());
    Screen::refresh();
}

void BattleContent::setAttackArea(const ZhaoShi& move)
{
    // A move is taken only while the hero is choosing and can use it; otherwise the earlier
    // selection and area remain.
    if (!m_fight.isChoosing() || !m_fight.hero().canUse(move))
        return;
    // The move is selected before the refresh, which asks the turn for the targets of the new
    // move.
    m_turn.select(move);
    m_aimedArea = loopsOf(move.attackArea);
    emit aimedAreaChanged();
    refresh();
}

void BattleContent::showAttackingArea(const BattleJueSe& fighter, const ZhaoShi& move)
{
    // In the field's own measure, as the aimed area is.
    m_blow = {{"loops", loopsOf(move.attackArea)}, {"place", toView(fighter.pos)}, {"heading", -fighter.facing}};
    emit blowChanged();
}

void BattleContent::hideAttackingArea()
{
    // An empty map stands for no blow on show.
    m_blow.clear();
    emit blowChanged();
}

void BattleContent::beginDrag(int piece, QPointF point)
{
    // Pressing the hero's own piece starts placing as well as aiming; a press elsewhere only aims.
    if (piece == m_fight.hero().ID)
        m_turn.beginPlacing();
    m_turn.beginAiming();
    // Applies the starting point at once, so a press without any movement already has a position
    // and an aim.
    drag(point);
}

void BattleContent::drag(QPointF point)
{
    if (!m_turn.isDragging())
        return;
    // The turn works in the field's measure, so the point is converted for it, while the cancel
    // zone below is tested in the view's own.
    m_turn.placeAt(m_frame.fromView(point));
    m_turn.aimAt(m_frame.fromView(point));
    m_turn.setCancelling(cancelZone().contains(point));
    refresh();
}

void BattleContent::endDrag()
{
    if (!m_turn.isDragging())
        return;
    // Placing is asked about first, because a drag begun on the hero has started both.
    if (m_turn.isPlacing())
        finishPlacing();
    else
        m_turn.endAiming();
    refresh();
}

void BattleContent::tap(int piece, QPointF point)
{
    // A tap counts only on a piece that is a target now; others are ignored, and the aim stays as
    // it was.
    if (std::ranges::count(m_turn.targets(), piece, &BattleJueSe::ID) == 0)
        return;
    // A tap is played as a drag that begins and ends at one point, so it follows the same rules,
    // the cancel zone included.
    beginDrag(piece, point);
    endDrag();
}

void BattleContent::finishPlacing()
{
    // Once a placing is accepted, the basic move is selected, so that the player sees an area to
    // aim from the new place.
    if (m_turn.endPlacing())
        setAttackArea(m_fight.hero().basicMove());
}

template <class Gesture>
void BattleContent::onBoard(Gesture gesture)
{
    // The tutorial's calls are made without a board at hand, so the open one is looked up each
    // time; with none open nothing happens. The refresh after the gesture brings the target marks
    // up to date.
    if (auto* board = findScreen<BattleContent>()) {
        gesture(*board);
        board->refresh();
    }
}

void BattleContent::TutorPosBeginDrag()
{
    onBoard([](BattleContent& board) { board.m_turn.beginPlacing(); });
}

void BattleContent::TutorPosDrag(QPointF pos)
{
    // Capturing by reference is fine here, as the gesture runs before onBoard returns.
    onBoard([&](BattleContent& board) { board.m_turn.placeAt(fieldPoint(pos)); });
}

void BattleContent::TutorPosEndDrag()
{
    // Ends through finishPlacing like a real drag, so the basic move gets selected here too.
    onBoard([](BattleContent& board) { board.finishPlacing(); });
}

void BattleContent::TutorAttackAreaBeginDrag()
{
    onBoard([](BattleContent& board) { board.m_turn.beginAiming(); });
}

void BattleContent::TutorAttackAreaDrag(QPointF pos)
{
    onBoard([&](BattleContent& board) { board.m_turn.aimAt(fieldPoint(pos)); });
}

void BattleContent::TutorAttackAreaEndDrag()
{
    onBoard([](BattleContent& board) { board.m_turn.endAiming(); });
}

void BattleContent::TutorCancelIn()
{
    // The tutorial sets the cancelling state directly, with no test of the cancel zone, so it
    // lasts until TutorCancelExit or another change of the turn.
    onBoard([](BattleContent& board) { board.m_turn.setCancelling(true); });
}

void BattleContent::TutorCancelExit()
{
    onBoard([](BattleContent& board) { board.m_turn.setCancelling(false); });
}

} // namespace liunian
