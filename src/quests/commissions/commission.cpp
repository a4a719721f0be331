/*
 * Supplies the figures and the steps that every commission shares. The agency's conversation names
 * a difficulty, and the handler turns it into a quest request with the speaker as giver. A derived
 * class then writes its row through createCommission and draws its foe through makeOpponent. The
 * row carries the state from there on: the difficulty in f_intparam2 and the pay in f_rewardvalue.
 * At the end the class gives the prize and counts the completion while that row is still open, and
 * calls close last.
 */
#include "quests/commissions/commission.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "economy/prizes.h"
#include "engine/handlers.h"
#include "engine/numbers.h"
#include "frame/notice.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/goals.h"
#include "life/power_windows.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace commission_tables {
namespace {

constexpr int difficulties = 5;

bool isKnown(int difficulty)
{
    // The tables are indexed without a further check, so this test must come before each lookup;
    // -1 and 5 are both refused.
    return difficulty >= 0 && difficulty < difficulties;
}

} // namespace

int basePay(int difficulty)
{
    constexpr int pay[difficulties] = {300, 700, 1250, 2500, 5000};
    return isKnown(difficulty) ? pay[difficulty] : 0;
}

PowerWindow banditPower(int difficulty)
{
    constexpr PowerWindow power[difficulties] = {
        {0, 1000}, {1800, 4000}, {5000, 10000}, {12000, 18000}, {30000, 42000}};
    return isKnown(difficulty) ? power[difficulty] : PowerWindow{};
}

PowerWindow targetPower(int difficulty)
{
    constexpr PowerWindow power[difficulties] = {
        {300, 1200}, {2000, 5000}, {7000, 12000}, {14000, 20000}, {30000, 50000}};
    return isKnown(difficulty) ? power[difficulty] : PowerWindow{};
}

ItemRare bribeGrade(int difficulty)
{
    constexpr ItemRare grades[difficulties] = {ItemRare::二阶, ItemRare::三阶, ItemRare::四阶, ItemRare::五阶,
                                               ItemRare::五阶};
    return isKnown(difficulty) ? grades[difficulty] : ItemRare::一阶;
}

ItemRare prizeGrade(int difficulty)
{
    // The difficulty is cast straight to the enum, so the prizes depend on the numeric order of
    // ItemRare.
    return isKnown(difficulty) ? ItemRare(difficulty) : ItemRare::一阶;
}

} // namespace commission_tables

namespace {

// The agency's conversation asks for a commission of the chosen difficulty from whoever is speaking for the house.
void SelectWeiTuoNanDu(int difficulty)
{
    static const QMap<MenPai, QuestType> byHouse{
        {MenPai::六扇门, QuestType::抓捕}, {MenPai::长风镖局, QuestType::运镖}, {MenPai::追魂阁, QuestType::行刺}};
    const Row<M_Npc> giver = GameDialogue::Npc();
    // A speaker of a house without an entry asks for no quest, and the conversation's variables
    // stay as they were.
    if (!giver || !byHouse.contains(giver->f_menpai))
        return;
    GameDialogue::SetVariables(GameQuest::CreateQuest({byHouse[giver->f_menpai], giver, difficulty}));
}

const Handlers handlers{{"SelectWeiTuoNanDu", SelectWeiTuoNanDu}};

} // namespace

int payFor(const Agency& agency, int difficulty)
{
    const int base = commission_tables::basePay(difficulty);
    // Without such a rumour the base pay stands. A difficulty outside the table has a base of 0,
    // which no percentage changes.
    const Row<M_ShiJian> rumour =
        M_ShiJian::FindEntity([&](const M_ShiJian& affair) { return affair.f_affairtype == agency.payRumour; });
    // A percentage, divided as a fraction: +60 % on 5000 is 8000.
    return rumour ? roundToInt((1 + float(rumour->f_intparam1) / 100) * float(base)) : base;
}

void Commission::Check(const Row<M_Npc>& npc, QuestDialogueInfo& info)
{
    // Somebody with no part in the present step leaves info untouched, so the commission adds
    // nothing to that conversation.
    const std::optional<Role> role = roleOf(*npc);
    if (!role)
        return;
    info.conversation = m_agency.conversation;
    setMissionStep(info.variables, ConversationStep::kept(step()));
    info.variables["mission_jueseid"] = int(*role);
    describeRole(*role, info);
    if (const QuestStage* stage = stageAt(step()); stage && *role == Role::Opponent)
        info.fight = offeredFor(stage->offers, npc);
}

bool Commission::NextYear()
{
    end();
    HeroChanged();
    return false;
}

Row<M_RenWu> Commission::createCommission(const QuestInfo& request)
{
    const Row<M_RenWu> row = createRow(m_agency.commission, MissionType::委托任务, m_agency.title, request.npc, 1);
    row->f_intparam2 = request.intParam;
    row->f_rewardtype = RewardType::金币;
    // The pay is fixed when the commission is taken. A payout reads this stored figure, so rumours
    // that change afterwards have no effect on it.
    row->f_rewardvalue = payFor(m_agency, request.intParam);
    row->f_reward = moneyText(row->f_rewardvalue);
    row->f_step = 1;
    row->f_isnew = true;
    return row;
}

Row<M_Npc> Commission::makeOpponent(PowerWindow window) const
{
    const Row<M_Npc> npc = made(createStranger(window));
    npc->f_isescape = false;
    npc->f_isteammate = false;
    npc->f_isjiaotou = false;
    npc->f_type = JueSeType::任务NPC红;
    // He stands nowhere until the caller gives him a district, as HuntCommission::Create does.
    npc->f_area.clear();
    return npc;
}

void Commission::givePrize() const
{
    giveArtsGoods(commission_tables::prizeGrade(difficulty()));
}

void Commission::countCompleted() const
{
    // The member pointer picks the house's own counter on row 0; for the arrest that is
    // f_liushanmenexp.
    ++((*M_JiGou::GetEntity(0)).*m_agency.completed);
    raiseGoalProgress(m_agency.goal);
}

void Commission::close(QuestDialogueInfo& info)
{
    end();
    setMissionStep(info.variables, ConversationStep::kept(talk));
}

} // namespace liunian
