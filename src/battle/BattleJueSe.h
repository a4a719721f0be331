// One fighter during one fight: a profile turned into health, inner energy, an action gauge, moves, states and
// passives.
#pragma once

#include "battle/Buff.h"
#include "battle/Passive.h"
#include "martial/JueSe.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/names.h"

namespace liunian {

enum class BattleJueSeType { ZhuJue, DuiYou, DuiShou }; // The hero, a teammate, an opponent.

// What a fighter reports to the fight that it is in.
class IBattleJueSeCall {
public:
    virtual ~IBattleJueSeCall() = default;

    // Its gauge is full.
    virtual void jueSeAction(BattleJueSe& fighter) = 0;
    virtual void addCounter(BattleJueSe& fighter, const BattleAction& action) = 0;
    // Its states have changed.
    virtual void updateJueSeStatus(const BattleJueSe& fighter) = 0;
    // Poison or healing has changed its health.
    virtual void showResult(const BattleJueSe& fighter, const AttackResult& result) = 0;
    virtual void JueSeRotate(const BattleJueSe& fighter) = 0;
};

class BattleJueSe {
public:
    static constexpr float fullGauge = 500;

    // `zhuangtai` is the starting health in percent.
    BattleJueSe(JueSe profile, int id, BattleJueSeType type, IBattleJueSeCall& owner, int zhuangtai);
    Q_DISABLE_COPY_MOVE(BattleJueSe)

    // One tick of the battle clock.
    void Rounding();
    // Pays for a move.
    void useZhaoShi(const ZhaoShi& move);
    // Takes the action's cost off the gauge; no move means a rest. Returns the healing that follows, if any.
    std::optional<AttackResult> actionFinish(const ZhaoShi* move);
    // Returns the health with which a passive brings the fighter back, if one does.
    std::optional<AttackResult> onDead();
    void SwapWuqi();

    void addBuff(Buff buff);
    void heal(int amount);
    // Gains or loses inner energy, within its bounds.
    void addZhenQi(float amount);

    bool canAction() const { return !isDead && !buffs.find(BuffType::封穴); }
    bool canUse(const ZhaoShi& move) const { return move.suits(bingqi()) && zhenqi() >= move.cost; }
    bool isFoeOf(const BattleJueSe& other) const;
    const ZhaoShi& basicMove() const { return zhaoshi.front(); }
    const ZhaoShi& bestMove() const { return zhaoshi[m_bestMove]; }
    // The best move if it can be paid for, else the basic one.
    const ZhaoShi& getAIZhaoShi() const;
    const Passive* getPassive(BeiDongType type) const;

    BingQiType bingqi() const { return jueSe.wuQi.bingQi; }
    int zhenqi() const { return int(zhenqiF); }
    float healthShare() const { return float(hp) / float(maxhp); }

    // The figures below as the present states make them.
    float speed() const;
    float recovery() const;
    float stride() const;
    float strength() const;
    float accuracy() const;
    int extraHurt() const;
    // The share of a hit that gets through when `pierce` of the defence counts.
    float getDefence(float pierce) const;

    JueSe jueSe;
    const int ID; // The hero is 0; the teammates follow, then the opponents.
    const BattleJueSeType jueSeType;
    IBattleJueSeCall& call;

    std::vector<ZhaoShi> zhaoshi; // The basic move comes first.
    BuffList buffs;
    std::vector<Passive> passives;

    FieldPoint pos;
    float facing;
    bool isDead = false;
    int hp;
    int maxhp;
    float zhenqiF;
    int maxzhenqi;
    float jindu = 0;           // The action gauge. An action may take it below 0.
    float actionYouxianji = 0; // By how much the gauge overshot: the larger acts first.

    float spd;
    float zhenqiUp;
    float moveRange;
    float attackRate = 1;
    float defenceRate = 1;
    float shanBiRate = 1; // Scales the hit rate of attackers.
    float chuantou = 1;   // The share of a target's defence that counts.
    int hurtPlus = 0;

private:
    void takeUpMoves();
    void awakenPassives();
    void tickStates();

    size_t m_bestMove = 0;
};

// The gauge that an agility fills in one tick.
float speedOf(int shenFa);

} // namespace liunian
