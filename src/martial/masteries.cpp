/*
 * Adds mastery of a weapon kind or of 内功, cut to the room that the hero's f_wuxuexiuwei leaves: at
 * 48 of 50, a gain of 5 becomes 2.
 */
#include "martial/masteries.h"

#include "life/attributes.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "shell/GameResult.h"

namespace liunian {

int roomForMastery(BingQiType kind)
{
    return hero()->f_wuxuexiuwei - masteryOf(*hero(), kind);
}

void gainMastery(BingQiType kind, int gain)
{
    gain = std::min(gain, roomForMastery(kind));
    if (gain < 1)
        return;
    masteryOf(*hero(), kind) += gain;
    const QString discipline = kind == BingQiType::内功 ? "内功" : GetWuYi(kind);
    GameResult::Append(discipline + "精通 +" + QString::number(gain), ResultType::GOOD);
}

} // namespace liunian
