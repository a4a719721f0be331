// A fighter's piece. It shows the fighter as of the last thing the player was shown, which trails the fight itself by
// the flight of a blow.
#pragma once

#include "battle/BattleJueSe.h"
#include "martial/art_display.h"
#include "screens/battle/view_frame.h"

#include <QObject>
#include <QPointF>
#include <QVariant>

namespace liunian {

// The field in its own measure, with y running down as views do, and so turning clockwise.
inline QPointF toView(FieldPoint point)
{
    return {point.x, -point.y};
}

inline FieldPoint fromView(QPointF point)
{
    return {float(point.x()), float(-point.y())};
}

class QiZi : public QObject {
    Q_OBJECT
    Q_PROPERTY(int side READ side CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString portrait READ portrait CONSTANT)
    Q_PROPERTY(QString bestMove READ bestMove CONSTANT)
    Q_PROPERTY(QString tag MEMBER m_tag CONSTANT)
    Q_PROPERTY(QPointF place MEMBER m_place NOTIFY moved)
    // How far from where it stands the piece is drawn, when others crowd it.
    Q_PROPERTY(QPointF spread MEMBER m_spread NOTIFY nudged)
    Q_PROPERTY(QPointF nudge MEMBER m_nudge NOTIFY nudged)
    Q_PROPERTY(int walkTime MEMBER m_walkTime NOTIFY walkBegins)
    Q_PROPERTY(float heading MEMBER m_heading NOTIFY turned)
    Q_PROPERTY(float gauge MEMBER m_gauge NOTIFY gaugeChanged)
    Q_PROPERTY(int qi MEMBER m_qi NOTIFY changed)
    Q_PROPERTY(int maxQi READ maxQi CONSTANT)
    Q_PROPERTY(int hp MEMBER m_hp NOTIFY changed)
    Q_PROPERTY(int maxHp READ maxHp CONSTANT)
    Q_PROPERTY(QString weapon READ weapon NOTIFY changed)
    Q_PROPERTY(bool isActing MEMBER m_isActing NOTIFY changed)
    Q_PROPERTY(bool isTargeted MEMBER m_isTargeted NOTIFY changed)
    Q_PROPERTY(QStringList states MEMBER m_states NOTIFY statesChanged)
    // Where the row of state icons stands, from the piece's centre.
    Q_PROPERTY(QPointF statesAt MEMBER m_statesAt NOTIFY statesChanged)

public:
    // `tag` names the piece for tutorials. The piece is drawn in the board's frame.
    QiZi(const BattleJueSe& fighter, QString tag, const ViewFrame& frame, QObject* parent);

    void walkTo(FieldPoint destination, float seconds);
    // Draws the piece anew in a frame that changed, gliding there in `seconds`.
    void reframe(float seconds);
    // Draws the piece that far from where it stands.
    void spreadBy(QPointF spread);
    // Shows the piece's name plate that far from where the piece is drawn.
    void nudgeBy(QPointF nudge);
    void placeStatesAt(QPointF offset);
    qsizetype stateCount() const { return m_states.size(); }
    void turnTo(float facing);
    void updateLine(bool isActing);
    void updateStatus();
    void setTargeted(bool isTargeted);

    QPointF place() const { return m_place; }
    QPointF drawnPlace() const { return m_place + m_spread; }
    int side() const { return int(m_fighter.jueSeType); }
    QString name() const { return m_fighter.jueSe.name(); }
    QString portrait() const { return m_fighter.jueSe.portrait; }
    QString bestMove() const { return m_fighter.bestMove().name; }
    QString weapon() const { return weaponIconOf(m_fighter.bingqi()); }
    int maxQi() const { return m_fighter.maxzhenqi; }
    int maxHp() const { return m_fighter.maxhp; }

signals:
    void changed();
    void walkBegins();
    void moved();
    void nudged();
    void turned();
    void gaugeChanged();
    void statesChanged();

    void lunged();
    void hurt();
    void dodged();

private:
    const BattleJueSe& m_fighter;
    QString m_tag;
    const ViewFrame& m_frame;
    FieldPoint m_spot;
    float m_facing;
    QPointF m_place;
    QPointF m_spread;
    QPointF m_nudge;
    int m_walkTime = 0; // Milliseconds.
    float m_heading;
    float m_gauge = 0;
    int m_qi;
    int m_hp;
    bool m_isActing = false;
    bool m_isTargeted = false;
    QStringList m_states;
    QPointF m_statesAt{0, -92};
};

} // namespace liunian
