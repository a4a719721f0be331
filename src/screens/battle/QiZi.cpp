/*
 * Keeps what is shown of one fighter apart from the live fighter, and signals the view as it
 * changes. Places and facings pass through the board's frame, which turns field measure into view
 * measure. Gauge, qi, hp and states are copied from the fighter when updateLine or updateStatus is
 * called, so between calls the piece goes on showing the older figures.
 */
#include "screens/battle/QiZi.h"

namespace liunian {
namespace {

// Stores the value, and tells whether it differs.
template <class T>
bool update(T& shown, const T& value)
{
    return std::exchange(shown, value) != value;
}

} // namespace

QiZi::QiZi(const BattleJueSe& fighter, QString tag, const ViewFrame& frame, QObject* parent)
    : QObject(parent), m_fighter(fighter), m_tag(std::move(tag)), m_frame(frame), m_spot(fighter.pos),
      m_facing(fighter.facing), m_place(frame.toView(fighter.pos)), m_heading(frame.headingOf(fighter.facing)),
      m_qi(fighter.zhenqi()), m_hp(fighter.hp)
{
}

void QiZi::walkTo(FieldPoint destination, float seconds)
{
    // Must be called while the fighter still holds its old position: both this test and the angle
    // below measure from there.
    if (destination == m_fighter.pos)
        return;
    turnTo(VectorAngle(destination - m_fighter.pos));
    m_spot = destination;
    m_walkTime = roundToInt(seconds * 1000);
    // The duration is announced before the place changes, so a listener has it when the glide
    // starts.
    emit walkBegins();
    m_place = m_frame.toView(destination);
    emit moved();
}

void QiZi::reframe(float seconds)
{
    turnTo(m_facing);
    const QPointF place = m_frame.toView(m_spot);
    if (place == m_place)
        return;
    m_walkTime = roundToInt(seconds * 1000);
    emit walkBegins();
    m_place = place;
    emit moved();
}

void QiZi::placeStatesAt(QPointF offset)
{
    if (update(m_statesAt, offset))
        emit statesChanged();
}

void QiZi::spreadBy(QPointF spread)
{
    if (update(m_spread, spread))
        emit nudged();
}

void QiZi::nudgeBy(QPointF nudge)
{
    if (update(m_nudge, nudge))
        emit nudged();
}

void QiZi::turnTo(float facing)
{
    m_facing = facing;
    m_heading = m_frame.headingOf(facing);
    emit turned();
}

void QiZi::updateLine(bool isActing)
{
    if (update(m_gauge, std::clamp(m_fighter.jindu / BattleJueSe::fullGauge, 0.0f, 1.0f)))
        emit gaugeChanged();
    // Kept out of the condition below, where a change in isActing would short-circuit the test and
    // leave m_qi stale.
    const bool hasQiChanged = update(m_qi, m_fighter.zhenqi());
    if (update(m_isActing, isActing) || hasQiChanged)
        emit changed();
}

void QiZi::updateStatus()
{
    QStringList states;
    for (const Buff& buff : m_fighter.buffs.all())
        states.append(stateIconOf(buff.type));
    if (update(m_states, states))
        emit statesChanged();
    m_hp = m_fighter.hp;
    // Sent without a test, because weapon is read straight from the fighter and has no stored copy
    // to compare.
    emit changed();
}

void QiZi::setTargeted(bool isTargeted)
{
    if (update(m_isTargeted, isTargeted))
        emit changed();
}

} // namespace liunian
