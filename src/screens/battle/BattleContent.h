// The board: the pieces, the hero's move range and ghost, and the area of the move being aimed or struck. It turns the
// player's drags into steps of the hero's turn.
#pragma once

#include "battle/HeroTurn.h"
#include "engine/Screen.h"
#include "screens/battle/QiZi.h"

#include <QRectF>

namespace liunian {

class BattleContent : public Screen {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> pieces MEMBER m_pieces CONSTANT)
    Q_PROPERTY(bool isPlacing READ isPlacing NOTIFY changed)
    Q_PROPERTY(bool isAiming READ isAiming NOTIFY changed)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY changed)
    Q_PROPERTY(bool isCancelling READ isCancelling NOTIFY changed)
    Q_PROPERTY(bool hasGhost READ hasGhost NOTIFY changed)
    Q_PROPERTY(bool hasTarget MEMBER m_hasTarget NOTIFY changed)
    Q_PROPERTY(float moveRange READ moveRange NOTIFY changed)
    Q_PROPERTY(QPointF ghostPlace READ ghostPlace NOTIFY changed)
    Q_PROPERTY(float ghostHeading READ ghostHeading NOTIFY changed)
    // The aim as the field measures it: the areas are drawn in the field's own measure, stretched as the frame is.
    Q_PROPERTY(float aimHeading READ aimHeading NOTIFY changed)
    // The room the screen leaves the pieces' centres, as half extents about the board's origin; unset, the field is
    // drawn as it is measured.
    Q_PROPERTY(QSizeF room READ room WRITE setRoom NOTIFY framed)
    // What of the board the window shows, about the board's origin; the pieces' state icons keep within it.
    Q_PROPERTY(QRectF shown READ shown WRITE setShown)
    Q_PROPERTY(QPointF frameScale READ frameScale NOTIFY framed)
    Q_PROPERTY(QPointF frameOrigin READ frameOrigin NOTIFY framed)
    Q_PROPERTY(QRectF cancelZone READ cancelZone CONSTANT)
    Q_PROPERTY(QVariantList aimedArea MEMBER m_aimedArea NOTIFY aimedAreaChanged)
    Q_PROPERTY(QVariantMap blow MEMBER m_blow NOTIFY blowChanged)

public:
    BattleContent(BattleLayer& fight, HeroTurn& turn, Screen* parent);

    // A tutorial's finger, in field coordinates. Without a board these do nothing.
    static void TutorPosBeginDrag();
    static void TutorPosDrag(QPointF pos);
    static void TutorPosEndDrag();
    static void TutorAttackAreaBeginDrag();
    static void TutorAttackAreaDrag(QPointF pos);
    static void TutorAttackAreaEndDrag();
    static void TutorCancelIn();
    static void TutorCancelExit();

    void refresh() override;

    QiZi& pieceOf(const BattleJueSe& fighter) const { return *static_cast<QiZi*>(m_pieces[fighter.ID]); }
    const ViewFrame& frame() const { return m_frame; }
    // Walks the fighter's piece there; a great fight's frame first widens to take in a place outside it.
    void walk(const BattleJueSe& fighter, FieldPoint destination, float seconds);
    // Crowded pieces are drawn apart and their name plates give way to each other, and all of them to the one whose
    // turn it is.
    void makeRoom();
    // Moves each row of state icons to a side of its piece that the other pieces leave clear.
    void placeStates();
    void setAttackArea(const ZhaoShi& move);
    void showAttackingArea(const BattleJueSe& fighter, const ZhaoShi& move);
    void hideAttackingArea();

    bool isPlacing() const { return m_turn.isPlacing(); }
    bool isAiming() const { return m_turn.isAiming(); }
    bool isDragging() const { return m_turn.isDragging(); }
    bool isCancelling() const { return m_turn.isCancelling(); }
    bool hasGhost() const { return m_turn.hasGhost(); }
    float moveRange() const { return m_fight.hero().stride(); }
    QPointF ghostPlace() const { return m_frame.toView(m_turn.action().destination); }
    float ghostHeading() const { return m_frame.headingOf(m_turn.action().attackRotation); }
    float aimHeading() const { return -m_turn.action().attackRotation; }
    QSizeF room() const { return m_room; }
    void setRoom(QSizeF room);
    QRectF shown() const { return m_shown; }
    void setShown(QRectF shown);
    QPointF frameScale() const { return m_frame.scale; }
    QPointF frameOrigin() const { return m_frame.origin(); }
    // Below the field, reaching down over the moves in a window of any height: a drag let go on the moves is undone.
    static QRectF cancelZone() { return {-320, 586, 640, 520}; }

public slots:
    // The player's finger, in view coordinates. `piece` is the one that was pressed, or -1.
    void beginDrag(int piece, QPointF point);
    void drag(QPointF point);
    void endDrag();
    void tap(int piece, QPointF point);

private:
    template <class Gesture>
    static void onBoard(Gesture gesture);

    void finishPlacing();
    void reframe(float seconds);

    BattleLayer& m_fight;
    HeroTurn& m_turn;
    QList<QObject*> m_pieces;
    bool m_hasTarget = false;
    QVariantList m_aimedArea;
    QVariantMap m_blow;
    QSizeF m_room;
    QRectF m_shown;
    std::optional<QRectF> m_box; // Where the pieces have stood, on the field.
    ViewFrame m_frame;

signals:
    void framed();
    void aimedAreaChanged();
    void blowChanged();
};

} // namespace liunian
