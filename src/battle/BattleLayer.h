// One fight, from the first tick to its outcome. Every tick fills the fighters' gauges; when some are full the clock
// stops and they act one at a time. The hero's fall loses the fight, and the last opponent's wins it.
#pragma once

#include "battle/BattleJueSe.h"
#include "battle/BattleView.h"
#include "battle/ScenesParam.h"
#include "engine/Clock.h"

#include <deque>

namespace liunian {

enum class BattlePhase {
    Rounding,     // The clock runs.
    ZhuJueAction, // The player is choosing the hero's action.
    Acting,       // An action is being carried out.
    GameOver,
};

// What a skip would weigh: the strength left on each side, each fighter's power by the share of health left and by
// grade against the hero.
struct SkipOutlook {
    float ours = 0;
    float theirs = 0;
    bool isWin = false;
};

class BattleLayer : public QObject, private IBattleJueSeCall {
public:
    // The fight works on copies of the profiles, so the same parameters can be fought again.
    BattleLayer(const ScenesParam::BattleParams& params, const Field& field, BattleView& view,
                QObject* parent = nullptr);
    ~BattleLayer() override;

    void start();

    // The player's choices. Each does nothing unless the player is choosing.
    void zhuJueActionConfirm(const BattleAction& action);
    void swapWuqi();

    // Switched on while the player is choosing, the computer takes over that very turn.
    void setAuto(bool isAuto);
    // Decides the fight now, by what is left of each side's strength.
    void tiaoGuo();
    // The same, by the figures that the player was shown, which the fight has not moved since.
    void tiaoGuo(const SkipOutlook& shown);
    // Stops the fight where it stands: the gauges, the steps under way and whatever they would start next. Only the
    // fight's own time stands still.
    void pause();
    void resume();
    bool isPaused() const { return m_isPaused; }
    // How a skip would fall at this moment.
    SkipOutlook skipOutlook() const;
    // What decided the fight, when a skip did.
    const std::optional<SkipOutlook>& skipped() const { return m_skipped; }
    // Only the first outcome counts.
    void finish(bool isWin);

    BattlePhase phase() const { return m_phase; }
    bool isChoosing() const { return m_phase == BattlePhase::ZhuJueAction; }
    bool isAuto() const { return m_isAuto; }
    bool isTutor() const { return m_isTutor; }
    const Field& field() const { return m_field; }

    // By their ID.
    std::deque<BattleJueSe>& fighters() { return m_fighters; }
    BattleJueSe& hero() { return m_fighters.front(); }
    // Whose turn it is; none while the clock runs.
    const BattleJueSe* actor() const { return m_actor; }
    // The living foes that an action's area touches, by their ID.
    std::vector<BattleJueSe*> targetsOf(const BattleJueSe& fighter, const BattleAction& action);

private:
    struct CounterInfo {
        BattleJueSe* fighter;
        BattleAction action;
    };

    void enlist(const ScenesParam::BattleParams& params);
    std::vector<BattleJueSe*> livingFoesOf(const BattleJueSe& fighter);

    void tick();
    void nextTurn();
    void qiTaAction(BattleJueSe& fighter);
    Task jueseMove(BattleJueSe& fighter, BattleAction action);
    Task jueSeAttack(BattleJueSe& fighter, BattleAction action);
    Task jueSeBeHurt(BattleJueSe& attacker, BattleJueSe& target, BattleAction action);
    void finishAction(BattleJueSe& fighter, const ZhaoShi* move);
    void checkEnd();

    void jueSeAction(BattleJueSe& fighter) override;
    void addCounter(BattleJueSe& fighter, const BattleAction& action) override;
    void updateJueSeStatus(const BattleJueSe& fighter) override { m_view.showStatus(fighter); }
    void showResult(const BattleJueSe& fighter, const AttackResult& result) override;
    void JueSeRotate(const BattleJueSe& fighter) override { m_view.showFacing(fighter); }

    const Field m_field;
    BattleView& m_view;
    const bool m_isTutor;
    bool m_isAuto = false;
    bool m_isPaused = false;
    BattlePhase m_phase = BattlePhase::Rounding;
    Ticker m_clock{this, [this] { tick(); }};

    std::deque<BattleJueSe> m_fighters;
    std::deque<BattleJueSe*> m_waiting;
    const BattleJueSe* m_actor = nullptr;
    std::deque<CounterInfo> m_counters;
    bool m_isCountering = false;
    std::optional<SkipOutlook> m_skipped;
};

} // namespace liunian
