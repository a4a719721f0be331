/*
 * Turns a life's power into points, pays them through Meridians, then forgets the life in memory
 * and has DB end its slot. The life in play and a slot from the save list share the formula and
 * the ending, but only the former can add unlocks or a first clear's reward. Whatever needs the
 * hero or the current game must be read before emptySlot, which forgets them.
 */
#include "shell/settlement.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/events/GameEvent.h"
#include "engine/numbers.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "shell/GamePage.h"
#include "shell/meridians.h"
#include "shell/new_life.h"
#include "shell/scenarios.h"
#include "shell/shell_screens.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

// A preset hero is paid only for the power gained beyond the scenario's start.
struct Rate {
    int unpaidPower;
    // A divisor, so a larger number pays less: 14000 of paid power gives 100 points at 140.
    float powerPerPoint;
};

Rate rateOf(GameZhuJue zhuJue)
{
    switch (zhuJue) {
    case GameZhuJue::普通: return {0, 125};
    case GameZhuJue::乔云龙: return {8500, 140};
    case GameZhuJue::令狐浪: return {12000, 160};
    case GameZhuJue::白湘: return {4500, 180};
    case GameZhuJue::白羽飞: return {7000, 108};
    default: return {0, 80};
    }
}

float factorOf(Difficult difficult, bool isOwnHero)
{
    switch (difficult) {
    // Only the player's own hero loses points on this difficulty; a preset hero keeps the full
    // amount.
    case Difficult::简单: return isOwnHero ? 0.4f : 1;
    case Difficult::困难: return 1.5f;
    case Difficult::噩梦: return 2.5f;
    default: return 1;
    }
}

// The story leaves no row behind when it ends, but a child who has not heard its opening has none either.
bool hasFinishedMainStory()
{
    return hero()->f_old > startingAge &&
           !M_RenWu::FindEntity([](const M_RenWu& quest) { return quest.f_missiontype == MissionType::主线任务; });
}

// The exchange comes last in the condition, so it marks only scenarios that pass the other tests,
// and one that was unlocked before adds no second line.
void unlockScenarios(Difficult cleared, QStringList& lines)
{
    DB::LoadVDJuBen();
    M_VandorJuBen::ForEachEntity([&](M_VandorJuBen& scenario) {
        if (scenario.f_iscanplay && scenario.f_isdifficultunlock && scenario.f_difficult == cleared &&
            !std::exchange(scenario.f_isunlock, true))
            lines << "解锁侠客传「" + scenario.f_jubenname + "」";
    });
    DB::SaveVDJuBen();
}

// Clearing 简单 never raises the difficulty; it only opens the scenarios of 普通, and only while 普通 is
// the highest unlocked. Above that, a replay below the highest difficulty changes nothing. 噩梦
// always passes and stores a value one beyond itself, which has no name to announce, hence the
// test before the line is added.
void unlockAfterMainStory(Difficult played, QStringList& lines)
{
    if (played == Difficult::简单) {
        if (unlockedDifficulty() == int(Difficult::普通))
            unlockScenarios(Difficult::普通, lines);
    } else if (played == Difficult::噩梦 || int(played) == unlockedDifficulty()) {
        const int next = int(played) + 1;
        DB::SaveKey(DBKey::难度, next);
        if (played != Difficult::噩梦)
            lines << "解锁「" + enumName(Difficult(next)) + "」难度";
        unlockScenarios(played, lines);
    }
}

void rewardFirstClear(GameZhuJue zhuJue, QStringList& lines)
{
    DB::LoadVDJuBen();
    const Row<M_VandorJuBen> scenario = scenarioOf(zhuJue);
    // The missing row is tested first, so the exchange never touches it. The exchange both marks
    // the clear and tells whether it had been marked already, which keeps the reward to one
    // payment.
    if (!scenario || std::exchange(scenario->f_isclear, true))
        return;
    DB::SaveVDJuBen();
    Meridians::addPoints(scenario->f_reward);
    lines << "首通奖励：真元 +" + QString::number(scenario->f_reward);
}

// Both arguments are plain values, read by the caller before forgetLife runs, so they outlast the
// life that they came from.
void emptySlot(bool isNormal, int slotid)
{
    forgetLife();
    DB::SaveEnd(isNormal, slotid);
}

} // namespace

// For example, 乔云龙 with a power of 22500 on 困难: (22500 - 8500) / 140 = 100, times 1.5 = 150, and
// halved to 75 if the story was not cleared. Each step rounds to a whole number before the next.
int getZhenYuan(bool isClear, GameZhuJue zhuJue, Difficult difficult, int gongli)
{
    const bool isOwnHero = zhuJue == GameZhuJue::普通;
    const Rate rate = rateOf(zhuJue);
    int points = roundToInt(float(gongli - rate.unpaidPower) / rate.powerPerPoint);
    points = roundToInt(factorOf(difficult, isOwnHero) * float(points));
    if (!isOwnHero && !isClear)
        points = roundToInt(float(points) * 0.5f);
    // Power below the unpaid part makes the sum negative; even such a life earns one point.
    return std::max(1, points);
}

Settlement settleLife(bool isScenarioClear)
{
    const DB::KeysHeld held; // Paid in the same write that ends the life.
    const Row<M_Option> game = option();
    Settlement settlement{getZhenYuan(isScenarioClear, game->f_zhujue, game->f_diffcult, hero()->f_gongli), {}};
    Meridians::addPoints(settlement.points);
    if (isNormalMode() && hasFinishedMainStory())
        unlockAfterMainStory(game->f_diffcult, settlement.lines);
    if (!isNormalMode() && isScenarioClear)
        rewardFirstClear(game->f_zhujue, settlement.lines);
    emptySlot(isNormalMode(), game->f_slotid);
    return settlement;
}

Settlement settleSlot(const M_CunDangs& slot)
{
    const DB::KeysHeld held;
    const int points = getZhenYuan(false, slot.f_zhujue, slot.f_difficult, slot.f_gongli);
    Meridians::addPoints(points);
    emptySlot(slot.f_isnormalmode, slot.f_slotid);
    return {points, {}};
}

void leaveLife(const ScenesParam::StartInfo& info)
{
    // Set before the scene is asked for, so that the start scene finds it when it loads.
    ScenesParam::startInfo() = info;
    ask<posts::LoadSceneAtOnce>(Scene::StartScene);
    forgetLife();
}

void forgetLife()
{
    GameDialogue::Reset();
    GameQuest::Reset();
    GameAffair::Reset();
    GameEvent::ClearEvent();
    GamePage::Reset();
    DB::Clear();
}

} // namespace liunian
