// What a fight tells whoever shows it. The fight waits for none of it, and runs the same with nobody watching.
#pragma once

#include "battle/attack.h"
#include "tables/schema/martial_arts.h"

namespace liunian {

class BattleView {
public:
    virtual ~BattleView() = default;

    // Gauges, inner energy, or whose turn it is.
    virtual void showProgress() {}
    // The player is to choose the hero's action.
    virtual void showHeroTurn() {}

    virtual void showMove(const BattleJueSe&, FieldPoint /*destination*/, float /*seconds*/) {}
    virtual void showFacing(const BattleJueSe&) {}
    // Health and states.
    virtual void showStatus(const BattleJueSe&) {}
    // A hit, a dodge, poison or healing.
    virtual void showResult(const BattleJueSe&, const AttackResult&) {}

    // An action that reached nobody: the fighter rests in place.
    virtual void showRest(const BattleJueSe&) {}
    // The stages of a strike.
    virtual void showCharge(const BattleJueSe&, const ZhaoShi&) {}
    virtual void showBlow(const BattleJueSe&, const ZhaoShi&) {}
    virtual void showImpact(const BattleJueSe& /*target*/, const ZhaoShi&) {}
    virtual void hideBlow() {}

    virtual void showEnd(bool /*isWin*/) {}
};

// A big move is played over a darkened field, and takes longer to land.
inline bool isBigMove(SlashFXType slash)
{
    return slash >= SlashFXType::XiangLongZhang && slash != SlashFXType::NO;
}

} // namespace liunian
