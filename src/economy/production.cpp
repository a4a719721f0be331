/*
 * Makes pills or equipment from a learnt recipe, with the craft's luck deciding how fine the
 * outcome is. produce gathers the party's level and the materials, refuses if something is
 * lacking, and only then draws the result, uses up the materials and hands over the goods. The
 * drawn result sets the number of pills, or is passed on to the making of a piece. The luck
 * counters live in one shared row, which the draw changes in place and the save at the end of
 * produce covers.
 */
#include "economy/production.h"

#include "economy/life_skills.h"
#include "economy/materials.h"
#include "economy/prizes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/posts.h"
#include "frame/sound.h"
#include "life/EXP.h"
#include "life/bag_items.h"
#include "life/goals.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

namespace {

constexpr int luckSpentOnFineWork = 25;
constexpr int luckSpentOnMasterwork = 50;
constexpr int levelOfDoubleYield = 24;

// Returns a reference into the row with key 0, so that drawResult changes the stored counter and
// not a copy.
int& luckOf(ShengChanType craft)
{
    M_ShengChanRandom& luck = *M_ShengChanRandom::GetEntity(0);
    switch (craft) {
    case ShengChanType::炼丹: return luck.f_liandan;
    case ShengChanType::裁缝: return luck.f_caifeng;
    default: return luck.f_duanzao;
    }
}

// One roll decides both grades, so the narrower range is tested first. With luck 60, a roll below
// 30 is a masterwork and leaves 10, one from 30 to 59 is fine work and leaves 35, and a higher one
// adds the party's level. Luck can drop below zero: 10 with a roll of 3 becomes -40, and until it
// is positive again each result is plain.
ShengChanResultType drawResult(int& luck, int level)
{
    const int roll = randomInt(0, 100);
    if (roll < floorToInt(float(luck) * 0.5f)) {
        luck -= luckSpentOnMasterwork;
        return ShengChanResultType::大成功;
    }
    if (roll < luck) {
        luck -= luckSpentOnFineWork;
        return ShengChanResultType::成功;
    }
    luck += level;
    return ShengChanResultType::普通;
}

void announce(ShengChanResultType result)
{
    const bool isMasterwork = result == ShengChanResultType::大成功;
    if (result != ShengChanResultType::普通)
        GameResult::Append(isMasterwork ? "天工造物！！" : "鬼斧神工！", ResultType::GOOD);
    // Plain work has no line of its own but still gets a sound.
    Play(isMasterwork ? SE::OK2 : SE::OK1);
}

void receivePills(const Row<M_GItem>& pill, int qty)
{
    countProduct(*AddToXingNang(pill, heroKey, qty));
    announcePrize(pill->f_name, qty > 1 ? std::optional(qty) : std::nullopt);
}

void receivePiece(const Row<M_XingNang>& piece)
{
    piece->f_juesename = heroKey;
    piece->f_redpoint = true;
    piece->f_isnew = true;
    GameResult::Append("获得了「" + piece->f_showname + "」", ResultType::GOOD);
    countObtainedGear(*piece);
    countProduct(*piece);
}

bool refuse(const QString& reason)
{
    GameResult::Post(reason, ResultType::BAD);
    return false;
}

} // namespace

ShengChanType craftOf(ItemType product)
{
    switch (product) {
    case ItemType::丹药: return ShengChanType::炼丹;
    case ItemType::防具: return ShengChanType::裁缝;
    default: return ShengChanType::锻造;
    }
}

std::vector<RecipeGroup> recipeGroups(ShengChanType craft)
{
    switch (craft) {
    case ShengChanType::炼丹: return {{"丹药", {ItemType::丹药}}};
    case ShengChanType::裁缝: return {{"防具", {ItemType::防具}}};
    default:
        return {{"拳套", {ItemType::拳套}},
                {"刀剑", {ItemType::刀, ItemType::剑}},
                {"枪棒", {ItemType::枪, ItemType::棍}},
                {"暗器", {ItemType::暗器}}};
    }
}

Rows<M_PeiFang> learntRecipes(const RecipeGroup& group)
{
    return M_PeiFang::FindEntities(
        [&](const M_PeiFang& recipe) { return recipe.f_islearned && group.products.contains(recipe.f_chanwutype); },
        [](const M_PeiFang& a, const M_PeiFang& b) {
            // Among equally rare recipes, the order of the product types decides.
            return a.f_chanwurare != b.f_chanwurare ? a.f_chanwurare > b.f_chanwurare : a.f_chanwutype < b.f_chanwutype;
        });
}

// The bonus grows with the level up to 24. For a usual 4 at level 12, fine work adds 1 and a
// masterwork 2; at 24 they add 2 and 4. The minimums of 1 and 2 make sure that small batches gain
// something too.
int pillYield(int usual, int partyLevel, ShengChanResultType result)
{
    const int level = std::min(levelOfDoubleYield, partyLevel);
    switch (result) {
    case ShengChanResultType::成功:
        return usual + std::max(1, roundToInt(float(usual) * 0.5f * float(level) / levelOfDoubleYield));
    case ShengChanResultType::大成功: return usual + std::max(2, roundToInt(float(usual * level) / levelOfDoubleYield));
    default: return usual;
    }
}

bool produce(const Row<M_PeiFang>& recipe)
{
    const ShengChanType craft = craftOf(recipe->f_chanwutype);
    const int level = partyLevel(craft);
    const Materials materials = materialsOf(*recipe);
    // The refusals come before the draw, so a refused attempt costs no luck, materials or action
    // point.
    if (level < recipe->f_needlv)
        return refuse("队伍累计生产等级不足！");
    if (hero()->f_xingdongli <= 0)
        return refuse("行动力不足");
    if (!areAtHand(materials))
        return refuse("材料不足");

    GameResult::Begin();
    const ShengChanResultType result = drawResult(luckOf(craft), level);
    announce(result);
    consume(materials);
    if (craft == ShengChanType::炼丹)
        receivePills(M_GItem::GetEntity(recipe->f_chanwuname), pillYield(recipe->f_chanwuqty, level, result));
    else
        receivePiece(CreateZhuangBei(recipe, result));
    EXP::GetEXP(hero());
    --hero()->f_xingdongli;
    // The level was read before this practice, so the practice has no bearing on the present
    // result.
    practiseLifeSkill(enumName(craft));
    DB::Save();
    postToQuests(QuestMsg("生产"));
    return true;
}

} // namespace liunian
