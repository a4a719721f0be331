// One hit of a move on one fighter: whether it lands, which states it leaves, and how much it hurts.
#pragma once

#include "battle/field.h"
#include "martial/ZhaoShi.h"

#include <optional>

namespace liunian {

class BattleJueSe;

// What a fighter does in one turn: step somewhere, then strike or rest.
struct BattleAction {
    FieldPoint destination;
    float attackRotation = 0;
    const ZhaoShi* zhaoShi = nullptr; // One of the fighter's own.
    bool hasTarget = false;           // Without a target the action is a rest.
};

enum class AttackSide { ZhengMian, CeMian, BeiMian };     // Front, side, back.
enum class DamageType { Normal, ShanBi, ZhongDu, HuiFu }; // Landed, dodged, poison, healing.

struct AttackResult {
    DamageType damageType = DamageType::Normal;
    int Damage = 0;
    AttackSide side = AttackSide::ZhengMian;
};

// What the passives of both fighters change about one hit.
struct AttackAddition {
    float angle = 0; // From the defender's facing to the attacker: 0 is straight ahead, 180 behind.
    int attackPlus = 0;
    float attackRate = 1;
    float attackRateCheng = 1; // Critical strikes.
    float cebeiRate = 1;       // Scales a hit from the side or from behind.
    bool ignoresDefence = false;
    bool hasDislocated = false; // The 丐帮 chain has acted.
    std::optional<int> damage;  // Replaces the computed damage.
    std::vector<WuGongBuff> buffs;
};

inline constexpr float sideAngle = 45;
inline constexpr float backAngle = 135;

AttackResult attack(BattleJueSe& attacker, BattleJueSe& defender, const BattleAction& action);

// The damage of a move before any rate, defence or chance.
float baseDamage(const BattleJueSe& attacker, const ZhaoShi& move);
// How far a point lies from the fighter's facing, from 0 to 180.
float getHitAngles(FieldPoint point, const BattleJueSe& fighter);

} // namespace liunian
