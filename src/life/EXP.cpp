/*
 * Turns a power rating into martial experience by straight lines between fixed points, scales it
 * by `percent`, and adds it to the hero. The overloads for rows pass on their stored power, and
 * `award` does the writing.
 */
#include "life/EXP.h"

#include "engine/numbers.h"
#include "frame/GameResult.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/vocabulary.h"

namespace liunian::EXP {
namespace {

// From the power `from` on, the award starts at `base` and grows by `rise` over `width` points of power.
struct Band {
    int from;
    float base;
    float rise;
    float width;
};

// Each band ends at the value where the next begins: 45 + 90 = 135 at power 500. Keep them joined
// and in rising order.
constexpr Band bands[] = {
    {0, 45, 90, 500}, {500, 135, 90, 3500}, {4000, 225, 90, 6000}, {10000, 315, 120, 25000}, {35000, 435, 360, 665000},
};

float worthOf(int gongli)
{
    // Power 2250 falls in the second band: 135 + 1750 * 90 / 3500 = 180.
    Band band = bands[0];
    for (const Band& next : bands) {
        if (gongli >= next.from)
            band = next;
    }
    return band.base + float(gongli - band.from) * band.rise / band.width;
}

} // namespace

void GetEXP(int gongli, float percent)
{
    award(roundToInt(worthOf(gongli) * percent));
}

void GetEXP(const Row<M_ZhuJue>& zhuJue, float percent)
{
    GetEXP(zhuJue->f_gongli, percent);
}

void GetEXP(const Row<M_Npc>& npc, float percent)
{
    GetEXP(npc->f_gongli, percent);
}

void award(int amount)
{
    GameResult::Append(QString("武学经验 +%1").arg(amount), ResultType::GOOD);
    hero()->f_wxexp += amount;
}

} // namespace liunian::EXP
