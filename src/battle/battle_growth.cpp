/*
 * Works out what a fight leaves the hero: mastery by the weapons carried, fame by the difference
 * in power, and gear by the foe's power. The functions write straight to the hero and the tables
 * and add lines to the current result, so a caller that wants one joint result must begin it
 * beforehand. lootGrades only translates power into grades, which rollLoot then takes.
 */
#include "battle/battle_growth.h"

#include "economy/prizes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/GongLi.h"
#include "life/attributes.h"
#include "life/bag_items.h"
#include "life/goals.h"
#include "life/hero.h"
#include "life/masteries.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/vocabulary.h"

namespace liunian::GameBattle {
namespace {

constexpr int maxFame = 100;
constexpr float powerPerFame = 3000;
constexpr int lootChance = 75;

// One to `most` points, drawn within the room that is left.
void growMastery(BingQiType kind, int most)
{
    // The upper bound of randomInt is exclusive, hence the + 1: with room for 2 and `most` 3 it
    // draws 1 or 2. A full mastery is skipped, because the range would be empty.
    if (const int room = roomForMastery(kind); room > 0)
        gainMastery(kind, randomInt(1, std::min(most, room) + 1));
}

bool carries(std::initializer_list<ItemType> types)
{
    return std::ranges::any_of(std::array{hero()->f_wq1_uid, hero()->f_wq2_uid}, [&](const QString& uid) {
        const Row<M_XingNang> weapon = findGear(uid);
        return weapon && std::ranges::count(types, weapon->f_type) > 0;
    });
}

} // namespace

void zhuJueWuyiUp()
{
    // Bare hands train the same mastery as gloves, but only with both slots empty.
    const bool isUnarmed = hero()->f_wq1_uid.isEmpty() && hero()->f_wq2_uid.isEmpty();
    if (isUnarmed || carries({ItemType::拳套}))
        growMastery(BingQiType::拳, 3);
    // Each mastery is asked about once for both slots, so two blades grow it once, while a blade
    // and a spear grow one each.
    if (carries({ItemType::刀, ItemType::剑}))
        growMastery(BingQiType::刀, 3);
    if (carries({ItemType::枪, ItemType::棍}))
        growMastery(BingQiType::枪, 3);
    if (carries({ItemType::暗器}))
        growMastery(BingQiType::暗器, 3);
    growMastery(BingQiType::内功, 2);

    for (const Row<M_Npc>& teammate : teammates())
        teammate->f_exp += 1;
    // Comes last, so that the new rating includes the masteries just gained.
    GongLi::Count(hero());
}

void zhuJueMingSheng(const Row<M_Npc>& foe, bool isWin)
{
    // A fight may have no foe on record; fame then stays as it is.
    if (!foe)
        return;
    int& fame = hero()->f_mingsheng;
    const int lead = hero()->f_gongli - foe->f_gongli;
    const bool isExpected = isWin == (lead > 0);
    // A hero of 10000 who beats a foe of 17000 stakes ceil(7000 / 3000) = 3, and one who loses to
    // that foe stakes 1. At equal power a win stakes 0 and a defeat 1.
    const int stake = isExpected ? 1 : ceilToInt(float(std::abs(lead)) / powerPerFame);
    // Keeps fame between 0 and maxFame: at 99 a win worth 3 brings 1. With nothing left to change,
    // no line is written.
    const int change = std::min(stake, isWin ? maxFame - fame : fame);
    if (change < 1)
        return;
    fame += isWin ? change : -change;
    GameResult::Append((isWin ? "名声 +" : "名声 -") + QString::number(change),
                       isWin ? ResultType::GOOD : ResultType::BAD);
}

int getJingTongUp(int jingtong, int xiuwei)
{
    const int gain = jingtong < 30   ? randomInt(10, 15)
                     : jingtong < 60 ? randomInt(6, 11)
                     : jingtong < 90 ? randomInt(2, 6)
                                     : randomInt(1, 3);
    // The gain stops at xiuwei: from 29 towards 32 it is 3, though the draw gives at least 10.
    return std::min(gain, xiuwei - jingtong);
}

std::vector<ItemRare> lootGrades(int gongli)
{
    using enum ItemRare;
    // Must stay in falling order, as the first threshold reached decides: 36000 gives two grades,
    // 32000 only 四阶, and below 500 the last line applies.
    static const std::pair<int, std::vector<ItemRare>> fromPower[]{
        {55000, {五阶}}, {35000, {四阶, 五阶}}, {30000, {四阶}}, {15000, {三阶, 四阶}},
        {7000, {三阶}},  {4000, {二阶, 三阶}},  {2000, {二阶}},  {500, {一阶, 二阶}},
    };
    for (const auto& [least, grades] : fromPower) {
        if (gongli >= least)
            return grades;
    }
    return {一阶};
}

void rollLoot(const std::vector<ItemRare>& grades)
{
    if (!chance(lootChance))
        return;
    const Row<M_PeiFang> recipe = pick(M_PeiFang::FindEntities([&](const M_PeiFang& row) {
        return row.f_isjichusucai && isZhuangBei(row.f_chanwutype) && std::ranges::count(grades, row.f_chanwurare) > 0;
    }));
    // No recipe may fit the grades, and then nothing is given.
    if (!recipe)
        return;
    const Row<M_XingNang> piece = CreateZhuangBei(recipe);
    // The piece becomes the hero's before it is counted and announced.
    piece->f_juesename = heroKey;
    countObtainedGear(*piece);
    announcePrize(piece->f_daojuname);
}

} // namespace liunian::GameBattle
