// The values that cross from one scene to the next.
#pragma once

#include "martial/JueSe.h"
#include "tables/schema/names.h"
#include "tables/schema/vocabulary.h"

#include <functional>
#include <optional>

namespace liunian::ScenesParam {

// The fight to run next.
struct BattleParams {
    // Judges `isReBattle` and `isEasy`, once: teammates who join later do not change them.
    BattleParams(JueSe zhujue, std::vector<JueSe> duiyou, std::vector<JueSe> duishou, BattleBackGround background);

    // How much more than its power a fighter weighs who is `chazhi` fame grades above the hero.
    static float GetDengJiPercent(int chazhi);

    JueSe zhuJue;
    std::vector<JueSe> duiYou;
    std::vector<JueSe> duiShou;
    BattleBackGround backGround;
    QString scenery; // The ground of the district where the fight breaks out; empty for the plain one of backGround.
    int zhuangtai = 100; // The health, in percent, with which the hero's side starts.
    bool isTutor = false;
    bool isMaxZhenQi = false; // The hero starts with full inner energy.
    bool isByHand = false;    // A lesson or a duel: it starts by hand, however the last fight was played.
    bool isReBattle = false;  // The opponents far outweigh the hero's side, or the fight is being fought again.
    bool isEasy = false;
    Scene field = Scene::BattleScene; // Where it was last fought: a second try belongs there too.
};

// What a fight is for, and where its result goes.
struct BattleInfo {
    BattleInfo(BattleType Type, Row<M_Npc> Npc, QString msg = {});
    BattleInfo(Row<M_Npc> Npc, std::function<void(bool)> returnaction);

    bool isWin = false;
    BattleType type;
    Row<M_Npc> npc;     // May be none.
    QString missionMsg; // Handed back to the quest, event or affair that asked for the fight.
    std::function<void(bool)> action;
};

// What the start scene shows on the way back from a life.
struct StartInfo {
    explicit StartInfo(int ZhenYuan) : zhenyuan(ZhenYuan) {}
    StartInfo(bool IsQieHuan, bool IsNormal) : isQieHuan(IsQieHuan), isNormalMode(IsNormal) {}

    int zhenyuan = 0;         // Meta-points that the life has earned.
    bool isQieHuan = false;   // Open the save list...
    bool isNormalMode = true; // ...of this mode.
};

std::optional<BattleParams>& battleParams();
// Set from the start of a fight until its result has been handed on.
std::optional<BattleInfo>& battleInfo();
// Whether losing the pending fight ends the life.
bool& IsDeadBattle();
std::optional<StartInfo>& startInfo();

} // namespace liunian::ScenesParam
