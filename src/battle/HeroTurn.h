// The player's choice of the hero's action, gesture by gesture: drag a ghost of the piece to where it should stand,
// pick a move, aim its area, let go. Every gesture that does not fit the present step is ignored.
#pragma once

#include "battle/BattleLayer.h"

namespace liunian {

class HeroTurn {
public:
    explicit HeroTurn(BattleLayer& fight) : m_fight(fight) {}

    // Starts afresh: at the beginning of a turn, and for an undo.
    void reset();

    void beginPlacing();
    void placeAt(FieldPoint pointer);
    // False if the ghost was not being dragged.
    bool endPlacing();

    void select(const ZhaoShi& move);

    void beginAiming();
    void aimAt(FieldPoint pointer);
    void setCancelling(bool isCancelling);
    // Confirms the action, or, over the cancel zone, lets the player aim again.
    void endAiming();

    bool isPlacing() const { return m_fight.isChoosing() && !m_action.zhaoShi; }
    bool isAiming() const { return m_fight.isChoosing() && m_action.zhaoShi; }
    bool isDragging() const { return m_fight.isChoosing() && m_isDragging; }
    bool isCancelling() const { return m_isCancelling; }
    bool hasGhost() const { return isAiming() || isDragging(); }
    // As chosen so far.
    const BattleAction& action() const { return m_action; }
    // The foes that the present aim would hit.
    std::vector<BattleJueSe*> targets() const;

private:
    BattleLayer& m_fight;
    BattleAction m_action;
    bool m_isDragging = false;
    bool m_isCancelling = false;
};

// The hero's moves as the bar offers them: those that suit the weapon, basic ones and affordable ones first, then the
// finest.
std::vector<const ZhaoShi*> sortedMoves(const BattleJueSe& hero);

} // namespace liunian
