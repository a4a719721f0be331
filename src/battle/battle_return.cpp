/*
 * Settles a finished fight and passes its result to whoever asked for it. Start takes the pending
 * BattleInfo and chooses a handler by its type. The handlers here reward or announce, let the hero
 * grow, and call the receiver last, because it may open a talk or set up another fight. The three
 * receiver slots are filled from outside and may be empty.
 */
#include "battle/battle_return.h"

#include "battle/GameMRX.h"
#include "battle/ScenesParam.h"
#include "battle/battle_growth.h"
#include "battle/conversation_fights.h"
#include "battle/personal_fights.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/EXP.h"
#include "life/ShangBing.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian::GameBattle {
namespace {

using ScenesParam::BattleInfo;

// Runs after a defeat too: mastery grows either way, and fame moves by the outcome.
void grow(const BattleInfo& info)
{
    zhuJueWuyiUp();
    zhuJueMingSheng(info.npc, info.isWin);
}

void announceOutcome(const BattleInfo& info)
{
    // A defeat ends here, without experience or loot. A win reads the foe's power, so a won fight
    // needs an npc.
    if (!info.isWin) {
        GameResult::Post("败给了" + fullName(info.npc), ResultType::BAD);
        return;
    }
    GameResult::Post("战胜了" + fullName(info.npc), ResultType::GOOD);
    EXP::GetEXP(info.npc);
    rollLoot(lootGrades(info.npc->f_gongli));
}

// The toast is held, so that the receiver's lines join it.
void rewardWin(const BattleInfo& info, float experienceFactor = 1)
{
    // After a defeat no result is begun here, and the lines of grow go to whichever one is
    // current.
    if (!info.isWin)
        return;
    GameResult::Begin(true);
    EXP::GetEXP(info.npc, experienceFactor);
}

void questBack(const BattleInfo& info)
{
    static const QStringList dangerousCommissions{"行刺战斗", "运镖战斗2", "抓捕战斗"};

    announceOutcome(info);
    // Only a lost commission of the listed kinds injures the hero, and it does so before the
    // growth is reckoned.
    if (!info.isWin && dangerousCommissions.contains(info.missionMsg))
        ShangBing::GetShangBing();
    grow(info);
    GameQuest::ReceiveMsg({GameDialogue::Npc(), info.missionMsg, info.isWin});
}

void eventBack(const BattleInfo& info)
{
    rewardWin(info);
    // Loot follows rewardWin, so that its line falls into the result just begun.
    if (info.isWin)
        rollLoot(lootGrades(info.npc->f_gongli));
    grow(info);
    // Tested because calling an empty std::function throws.
    if (encounterReturn())
        encounterReturn()(info.missionMsg, info.isWin);
}

void mijingBack(const BattleInfo& info)
{
    rewardWin(info);
    grow(info);
    if (realmReturn())
        realmReturn()(info.missionMsg, info.isWin);
}

void murenxiangBack(const BattleInfo& info)
{
    // A win in the alley brings twice the usual experience.
    rewardWin(info, 2);
    grow(info);
    GameMRX::BattleBack(info.isWin);
}

void biWuBack(const BattleInfo& info)
{
    // A duel costs its point of action won or lost. HeroChanged comes after the growth, so one
    // notice covers all the changes.
    hero()->f_xingdongli -= 1;
    rewardWin(info);
    grow(info);
    HeroChanged();
    GameDialogue::BiWuBack(info.isWin);
}

void fubenBack(const BattleInfo& info)
{
    rewardWin(info);
    grow(info);
    HeroChanged();
    if (dungeonReturn())
        dungeonReturn()(info.missionMsg, info.isWin);
}

void customBack(const BattleInfo& info)
{
    announceOutcome(info);
    grow(info);
    // Called untested, unlike the receiver slots: a custom fight always has to bring its action.
    info.action(info.isWin);
}

} // namespace

// Returns a reference, so the same function serves to set the receiver and to call it. The local
// static is built on first use, so a receiver can be set even while other static objects are being
// created.
std::function<void(const QString& returnMsg, bool isWin)>& dungeonReturn()
{
    static std::function<void(const QString&, bool)> receiver;
    return receiver;
}

std::function<void(const QString& returnMsg, bool isWin)>& encounterReturn()
{
    static std::function<void(const QString&, bool)> receiver;
    return receiver;
}

std::function<void(const QString& returnMsg, bool isWin)>& realmReturn()
{
    static std::function<void(const QString&, bool)> receiver;
    return receiver;
}

void Start()
{
    // The hand-over is emptied first, because a receiver may arrange the next fight.
    const std::optional<BattleInfo> info = std::exchange(ScenesParam::battleInfo(), std::nullopt);
    if (!info)
        return;
    // Cleared before the handlers run; done afterwards, it would wipe the flag of a fight that a
    // receiver has just arranged.
    ScenesParam::IsDeadBattle() = false;

    switch (info->type) {
    case BattleType::切磋: return qieCuoBack(info->npc, info->isWin);
    case BattleType::袭击: return xijiBack(info->npc, info->isWin);
    case BattleType::野怪: return yeguaiBack(info->npc, info->isWin);
    case BattleType::任务: return questBack(*info);
    case BattleType::事件: return eventBack(*info);
    case BattleType::秘境: return mijingBack(*info);
    case BattleType::木人巷: return murenxiangBack(*info);
    case BattleType::比武: return biWuBack(*info);
    case BattleType::副本: return fubenBack(*info);
    case BattleType::自定义: return customBack(*info);
    // Other types end here without growth or receiver, though their hand-over has been emptied all
    // the same.
    default: return;
    }
}

} // namespace liunian::GameBattle
