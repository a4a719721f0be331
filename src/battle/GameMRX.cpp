/*
 * Runs the alley from the keeper's talk to the fight and back. `TalkStart` picks the step to show,
 * the conversation calls `StartBattle` through its registered handler, and `BattleBack` settles
 * the outcome and reopens the talk. Progress lives only in the `f_isclear` flags of the levels,
 * from which `currentLevel` finds the place each time. The monks made for a fight are held in a
 * service until `BattleBack` deletes them.
 */
#include "battle/GameMRX.h"

#include "battle/GameBattle.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/place_hosts.h"
#include "economy/prizes.h"
#include "economy/titles.h"
#include "engine/Registry.h"
#include "engine/handlers.h"
#include "engine/service.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian::GameMRX {
namespace {

// Used both for the declared script and for each conversation started here, so the two stay in
// step.
const QString conversation = QStringLiteral("MuRenXiang");
// The abbot who keeps the alley.
const QString keeperKey = QStringLiteral("长眉罗汉");

// Each step is paired with its script name in `keeper` below; a new one has to be added in both
// places.
enum Step { TooEasy, Offer, Outcome, AllCleared };

const DeclaredScript
    keeper("alley", "keeper",
           {.conversations = {conversation},
            .steps = {{"too_easy", TooEasy}, {"offer", Offer}, {"outcome", Outcome}, {"all_cleared", AllCleared}}});

// The monks of the level being fought, who exist only until it is over.
struct Opponents {
    // Filled by `StartBattle` and emptied by `BattleBack`, with the whole fight in between.
    Rows<M_Npc> m_Npcs;
};

// The uncleared level with the smallest number, or null once all are cleared. With 1 and 2 cleared
// it is 3.
Row<M_MuRenXiang> currentLevel()
{
    const auto open = M_MuRenXiang::FindEntities([](const M_MuRenXiang& level) { return !level.f_isclear; },
                                                 [](const auto& a, const auto& b) { return a.f_lv < b.f_lv; });
    return open.empty() ? nullptr : open.front();
}

void describeLevel(const M_MuRenXiang& level, QuestDialogueInfo& info)
{
    info.variables["murenxianglv"] = level.f_lv;
    info.variables["jianyigongli"] = level.f_gongli;
}

// The template sets the strength; name, sex, sect and portrait are then overwritten so that all
// the monks look alike.
Row<M_Npc> createDuiShou(const QString& gongliName)
{
    Row<M_Npc> monk = createNPC(M_NpcGongLi::GetEntity(gongliName));
    monk->f_xing = "罗";
    monk->f_ming = "汉";
    monk->f_sex = Sex::男;
    monk->f_menpai = MenPai::少林寺;
    monk->f_touxiang = "NV_武僧";
    return monk;
}

void giveSeeds(const M_MuRenXiang& level)
{
    const std::pair<const char*, int> rewards[]{{"一阶菩提子", level.f_reward1},
                                                {"二阶菩提子", level.f_reward2},
                                                {"三阶菩提子", level.f_reward3},
                                                {"四阶菩提子", level.f_reward4},
                                                {"五阶菩提子", level.f_reward5}};
    for (const auto& [key, count] : rewards) {
        // Levels need not pay in every grade; a count below 1 neither enters the bag nor is
        // announced.
        if (count < 1)
            continue;
        AddToXingNang(M_GItem::GetEntity(key), heroKey, count);
        announcePrize(key, count);
    }
}

// Appends to the running result, so `clearLevel` has to begin that result first.
void finishAlley()
{
    M_Area::GetEntity("sss_mrx2")->f_defaultnpc.clear();
    GameResult::Append(grantTitle(M_ChengHao::GetEntity("青龙白虎")), ResultType::GOOD);
}

void clearLevel(const Row<M_MuRenXiang>& level, QuestDialogueInfo& info)
{
    level->f_isclear = true;
    GameResult::Begin();
    giveSeeds(*level);

    // Looks for exactly the next number, so the levels must be numbered without gaps: after 3 only
    // a row 4 continues the alley, and its absence counts as the end.
    const auto next = M_MuRenXiang::FindEntity([&](const M_MuRenXiang& row) { return row.f_lv == level->f_lv + 1; });
    info.variables["isfinish"] = !next;
    if (next)
        describeLevel(*next, info);
    else
        finishAlley();
}

// The conversation finds the function by this name.
const Handlers handlers{{"MuRenXiangBattle", StartBattle}};

} // namespace

void TalkStart(const Row<M_Npc>& npc)
{
    QuestDialogueInfo info{conversation, {{"xingdongli", hero()->f_xingdongli}}};
    const Row<M_MuRenXiang> level = currentLevel();
    // The difficulty is tested first, so below 困难 the keeper refuses even if every level is
    // cleared. `Offer` implies that `level` is not null, which the description below relies on.
    const ConversationStep step = option()->f_diffcult < Difficult::困难 ? LIUNIAN_STEP(TooEasy)
                                  : level                                ? LIUNIAN_STEP(Offer)
                                                                         : LIUNIAN_STEP(AllCleared);
    setStep(info.variables, step);
    if (step == Offer)
        describeLevel(*level, info);
    GameDialogue::StartConversation(npc, info);
}

void StartBattle()
{
    const Row<M_MuRenXiang> level = currentLevel();
    // With every level cleared there is nobody to fight.
    if (!level)
        return;
    Rows<M_Npc>& monks = service<Opponents>().m_Npcs;
    monks = {createDuiShou(level->f_npc1), createDuiShou(level->f_npc2), createDuiShou(level->f_npc3)};
    GameBattle::MuRenXiang_3v3(monks, "");
}

void BattleBack(bool isWin)
{
    // Paid for a defeat too, and taken before the variables are built so that the keeper speaks of
    // what is left.
    hero()->f_xingdongli -= 1;
    QuestDialogueInfo info{conversation,
                           {stepEntry(LIUNIAN_STEP(Outcome)), {"iswin", isWin}, {"xingdongli", hero()->f_xingdongli}}};
    // The flag is still unset, so `currentLevel` finds the level just fought; after `clearLevel`
    // it would give the next one.
    if (isWin)
        clearLevel(currentLevel(), info);

    // The list is emptied before the deletions, so the service keeps no deleted monk.
    for (const Row<M_Npc>& monk : std::exchange(service<Opponents>().m_Npcs, {}))
        Delete(monk, true);
    // Saved once the flag, the seeds, the energy and the deletions are all done, so that they are
    // stored together.
    DB::Save();
    HeroChanged();
    GameDialogue::StartConversation(M_Npc::GetEntity(keeperKey), info);
}

namespace {

const PlaceHost placeHost(keeperKey, TalkStart);

} // namespace

} // namespace liunian::GameMRX
