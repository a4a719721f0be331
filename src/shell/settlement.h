// Turns an ended life into 真元 and unlocks, and empties its slot. A settlement is final as soon as it is made.
#pragma once

#include "battle/ScenesParam.h"
#include "tables/schema/names.h"

namespace liunian {

struct Settlement {
    int points = 0;
    // Unlocks and a first clear's reward, which is paid on top of the points.
    QStringList lines;
};

// The points that a life earns. Only a preset hero's depend on whether the story was cleared.
int getZhenYuan(bool isClear, GameZhuJue zhuJue, Difficult difficult, int gongli);

Settlement settleLife(bool isScenarioClear);
// A life that is deleted from the save list earns its points, but unlocks nothing.
Settlement settleSlot(const M_CunDangs& slot);

// Forgets the life in memory, which the caller has saved or settled.
void forgetLife();
// The same, on the way back to the start scene.
void leaveLife(const ScenesParam::StartInfo& info);

} // namespace liunian
