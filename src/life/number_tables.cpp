/*
 * Answers balance questions from fixed figures and keeps no state. Most functions read a literal
 * list through `entry`, so the list's order must match the numeric values of the enum or level;
 * the others use a switch or a short formula.
 */
#include "life/number_tables.h"

#include "engine/numbers.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

#include <algorithm>

namespace liunian {
namespace {

// Clamps at both ends: in getMaxGongXian a position of -1 reads 100 and one of 9 reads 9999.
template <class Index>
int entry(Index index, std::initializer_list<int> table)
{
    return table.begin()[std::clamp(int(index), 0, int(table.size()) - 1)];
}

} // namespace

int getMaxGongXian(DiWei diwei)
{
    return entry(diwei, {100, 350, 750, 1350, 2250, 4000, 9999});
}

int GetFengLu(DiWei diWei)
{
    return entry(diWei, {0, 200, 300, 500, 1000, 1500, 3000});
}

int GetAdsGold(DiWei diWei)
{
    return entry(diWei, {1000, 2000, 3000, 6000, 10000, 15000, 25000});
}

int GetMenPaiMaxAttr(int lv)
{
    // Levels start at 1 and positions at 0, so level 2 reads 180.
    return entry(lv - 1, {50, 180, 400, 750, 999999});
}

int GetJiGouMaxGongLi(int lv)
{
    return entry(lv, {3000, 8000, 15000, 30000, 99999});
}

int GetJiGouLv(int gongli)
{
    constexpr int highestGrade = 4;
    int lv = 0;
    // A bound already belongs to the next grade: 2999 gives 0 and 3000 gives 1. Without the limit
    // on `lv`, a power of 99999 or more would loop on, since `entry` keeps returning the last
    // figure.
    while (lv < highestGrade && gongli >= GetJiGouMaxGongLi(lv))
        ++lv;
    return lv;
}

int GetDuiYouExp(int lv)
{
    return entry(lv, {2, 4, 6, 9, 12, 15, 18, 21, 25, 30});
}

int GetShengChanExp(int lv)
{
    return entry(lv, {1, 3, 8, 15, 25});
}

int GetCaiJiExp(int lv)
{
    return entry(lv, {2, 5, 15, 30, 50});
}

int GetMaxGongLi(Dengji dengji)
{
    return entry(dengji, {1000, 5000, 10000, 50000, 10000000});
}

ItemRare GetZhuangBeiRare(Dengji dengji)
{
    // Relies on both enums numbering their grades alike.
    return ItemRare(int(dengji));
}

int GetBuffTime(BuffType buffType)
{
    return entry(buffType, {100, 100, 100, 100, 100, 100, 100, 100, 24, 100, 150, 50, 100, 100, 100, 50, 0});
}

float GetPercent(Difficult difficult)
{
    switch (difficult) {
    case Difficult::简单: return 0.6f;
    case Difficult::困难: return 1.1f;
    case Difficult::噩梦: return 1.2f;
    default: return 1.0f;
    }
}

int XiaYi(const Row<M_ZhuJue>& zhuJue, bool isAdd, int min, float percent)
{
    const int xiayi = zhuJue->f_xiayi;
    // Negative chivalry counts as 0 here, and `room` keeps the result within -100 to 100. At 60
    // with percent 0.5 and min 5, adding gives 20. At 98 the amount is 1, `min` lifts it to 5 and
    // the room cuts it to 2.
    const int amount = roundToInt(float(100 - std::max(0, xiayi)) * percent);
    const int room = isAdd ? 100 - xiayi : xiayi + 100;
    return std::min(room, std::max(min, amount));
}

ShuXingType GetShuXing(ShangBingBuWei buWei)
{
    switch (buWei) {
    case ShangBingBuWei::腰腹: return ShuXingType::根骨;
    case ShangBingBuWei::胸背: return ShuXingType::体魄;
    case ShangBingBuWei::腿脚: return ShuXingType::身法;
    default: return ShuXingType::膂力;
    }
}

} // namespace liunian
