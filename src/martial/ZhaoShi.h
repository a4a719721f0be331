// A move in a fighter's hand: an outer art with its area fitted to the weapon being held. It is a copy, so the art
// keeps its unscaled shape for the next weapon.
#pragma once

#include "martial/WuGong.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {

struct ZhaoShi : WuGong {
    ZhaoShi() = default;
    ZhaoShi(const WuGong& wuGong, const WuQi& wuQi) : WuGong(wuGong) { attackArea = attackArea.fittedTo(wuQi); }
    // The basic move of a weapon kind.
    ZhaoShi(BingQiType bingqi, const WuQi& wuQi) : ZhaoShi(WuGong::basic(bingqi), wuQi) {}

    bool isBasic() const { return rare == WuGongRare::基础; }
    bool suits(BingQiType weapon) const { return bingQi == weapon || bingQi == BingQiType::内功; }
    // An estimate by distance alone, which serves for planning. A blow itself tests the area's outline.
    bool isHit(float distance) const { return attackArea.covers(distance); }
};

} // namespace liunian
