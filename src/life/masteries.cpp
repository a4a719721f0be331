/*
 * Names the hero's masteries and raises them, with the hero's cultivation as the ceiling.
 */
#include "life/masteries.h"

#include "frame/GameResult.h"
#include "life/attributes.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

QString masteryName(BingQiType kind)
{
    return (kind == BingQiType::内功 ? enumName(kind) : GetWuYi(kind)) + "精通";
}

int roomForMastery(BingQiType kind)
{
    return hero()->f_wuxuexiuwei - masteryOf(*hero(), kind);
}

void gainMastery(BingQiType kind, int gain)
{
    // With cultivation 100 and mastery 95, a gain of 8 becomes 5. At the ceiling the room is 0, so
    // nothing is added or reported.
    gain = std::min(gain, roomForMastery(kind));
    if (gain < 1)
        return;
    masteryOf(*hero(), kind) += gain;
    GameResult::Append(masteryName(kind) + " +" + QString::number(gain), ResultType::GOOD);
}

} // namespace liunian
