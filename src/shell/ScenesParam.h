// The values that cross from one scene to the next.
#pragma once

#include "tables/tables.h"

#include <optional>

namespace liunian::ScenesParam {

// What the start scene shows on the way back from a life.
struct StartInfo {
    explicit StartInfo(int ZhenYuan) : zhenyuan(ZhenYuan) {}
    StartInfo(bool IsQieHuan, bool IsNormal) : isQieHuan(IsQieHuan), isNormalMode(IsNormal) {}

    int zhenyuan = 0;         // Meta-points that the life has earned.
    bool isQieHuan = false;   // Open the save list...
    bool isNormalMode = true; // ...of this mode.
};

std::optional<StartInfo>& startInfo();

} // namespace liunian::ScenesParam
