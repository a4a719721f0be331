// The draws that shape a self-made art. They take their generator, because inventing one is repeatable.
#pragma once

#include "engine/Row.h"
#include "engine/random.h"
#include "tables/schema/names.h"

namespace liunian::ZiChuang {

// An art of middling grade to start from.
Row<M_GWuGong> randomTemplate(BingQiType kind, Random& random);
// A style is the likelier, the more arts its chain needs.
LianSuo_FG randomFengGe(Random& random);
// Each writes what it has drawn into the art, and is true if that differs from before.
bool randomBuff(M_GWuGong& wuGong, Random& random);
bool randomAttackArea(M_GWuGong& wuGong, Random& random);

} // namespace liunian::ZiChuang
