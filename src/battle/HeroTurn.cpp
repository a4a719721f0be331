/*
 * Collects the hero's action in `m_action` and hands it to the fight when the aim is released. The
 * step is not stored: without a chosen move the player is placing, with one aiming, so `select`
 * moves on and `reset` goes back.
 */
#include "battle/HeroTurn.h"

namespace liunian {
namespace {

// A finger may stray this far beyond the move range before the ghost is held back.
constexpr float slack = 20;

} // namespace

void HeroTurn::reset()
{
    // The new action carries no move, which is what returns the turn to placing.
    m_action = {m_fight.hero().pos, m_fight.hero().facing};
    m_isDragging = m_isCancelling = false;
}

void HeroTurn::beginPlacing()
{
    if (!isPlacing())
        return;
    reset();
    m_isDragging = true;
}

void HeroTurn::placeAt(FieldPoint pointer)
{
    if (!isPlacing() || !m_isDragging)
        return;
    const BattleJueSe& hero = m_fight.hero();
    const float range = hero.stride();
    // With a range of 100 and the slack of 20, a pointer 115 away is followed as it is, while one
    // 130 away is drawn back to 100 in the same direction.
    if ((pointer - hero.pos).length() > range + slack) {
        const float radians = VectorAngle(pointer - hero.pos) * 3.14f / 180;
        pointer = hero.pos + FieldPoint{range * std::cos(radians), range * std::sin(radians)};
    }
    // The field is centred on the origin, and `groundSize` is its half extent on each axis.
    const FieldPoint limit = m_fight.field().groundSize;
    m_action.destination = {std::clamp(pointer.x, -limit.x, limit.x), std::clamp(pointer.y, -limit.y, limit.y)};
}

bool HeroTurn::endPlacing()
{
    return isPlacing() && std::exchange(m_isDragging, false);
}

void HeroTurn::select(const ZhaoShi& move)
{
    if (!m_fight.isChoosing() || !m_fight.hero().canUse(move))
        return;
    // Only the address is kept, so the move must outlive the choice.
    m_action.zhaoShi = &move;
    m_action.attackRotation = m_fight.hero().facing;
    m_isDragging = m_isCancelling = false;
}

void HeroTurn::beginAiming()
{
    if (!isAiming())
        return;
    m_isDragging = true;
    m_isCancelling = false;
}

void HeroTurn::aimAt(FieldPoint pointer)
{
    // Measured from the ghost, where the hero will stand, not from the present position.
    if (isAiming())
        m_action.attackRotation = VectorAngle(pointer - m_action.destination);
}

void HeroTurn::setCancelling(bool isCancelling)
{
    m_isCancelling = isCancelling && isAiming();
}

void HeroTurn::endAiming()
{
    if (!isAiming())
        return;
    if (m_isCancelling) {
        // Selecting the same move again restores the starting aim and keeps the destination.
        select(*m_action.zhaoShi);
        return;
    }
    m_isDragging = false;
    // Set before confirming, while the turn still counts as aiming and `targets` gives an answer.
    m_action.hasTarget = !targets().empty();
    m_fight.zhuJueActionConfirm(m_action);
}

std::vector<BattleJueSe*> HeroTurn::targets() const
{
    return isAiming() ? m_fight.targetsOf(m_fight.hero(), m_action) : std::vector<BattleJueSe*>();
}

std::vector<const ZhaoShi*> sortedMoves(const BattleJueSe& hero)
{
    // The hero needs at least one move, as the sort starts behind the first. The pointers lead
    // into `hero.zhaoshi` and last only as long as its elements stay in place.
    std::vector<const ZhaoShi*> moves;
    for (const ZhaoShi& move : hero.zhaoshi)
        moves.push_back(&move);
    // The weapon's own basic move stays in front: it is picked for the player once the piece is placed.
    std::stable_sort(moves.begin() + 1, moves.end(), [&](const ZhaoShi* a, const ZhaoShi* b) {
        const auto merit = [&](const ZhaoShi& move) {
            return std::tuple(move.suits(hero.bingqi()), move.isBasic(), hero.canUse(move), move.rare, move.cost);
        };
        // Compared in reverse, so true comes before false and high before low; equal moves keep
        // their order.
        return merit(*a) > merit(*b);
    });
    return moves;
}

} // namespace liunian
