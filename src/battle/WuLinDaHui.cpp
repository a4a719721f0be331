/*
 * Runs the tournament from the yearly posting of its host to the prizes. Start creates the bracket
 * and showBracket offers the one step that fits its state: a bout, the next round or the reward. A
 * bout returns through BattleBack, which records it and shows the bracket again, until getReward
 * takes the bracket away and opens the host's closing talk. All these steps share the bracket held
 * by DaHui and need it to be there. The host's talk is steered separately, by stepOfTheYear.
 */
#include "battle/WuLinDaHui.h"

#include "battle/Bracket.h"
#include "battle/GameBattle.h"
#include "battle/battle_screens.h"
#include "battle/tournament_prizes.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "dialogue/place_hosts.h"
#include "engine/Registry.h"
#include "engine/service.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian::WuLinDaHui {
namespace {

const QString conversation = QStringLiteral("WuLinDaHui");
const QString groundKey = QStringLiteral("ly_yxdh");
constexpr int youngestEntrant = 30;

// The declaration of the host below pairs each of these with its name in the script, so a new step
// needs an entry in both.
enum Step { RankTooLow, NotThisYear, Open, Rewarded, AlreadyHeld };

const DeclaredScript host("tournament", "host",
                          {.conversations = {conversation},
                           .steps = {{"rank_too_low", RankTooLow},
                                     {"not_this_year", NotThisYear},
                                     {"open", Open},
                                     {"rewarded", Rewarded},
                                     {"already_held", AlreadyHeld}}});

// The running tournament, which outlives the scenes of its bouts.
std::optional<Bracket>& DaHui()
{
    return service<std::optional<Bracket>>();
}

// Gives an empty row while the hero has not been entered, so callers test it before reading.
Row<M_RenWu> chronicleEntry()
{
    return M_RenWu::FindEntity([](const M_RenWu& quest) { return quest.f_missiontype == MissionType::武林大会; });
}

bool hasRankToEnter()
{
    return hero()->f_diwei >= DiWei::嫡传弟子;
}

// The first reason that applies wins, so the order matters. A hero of 29 with too low a rank hears
// NotThisYear, since age is tested before rank; the held mark counts only in a tournament year.
ConversationStep stepOfTheYear()
{
    if (hero()->f_old < youngestEntrant)
        return LIUNIAN_STEP(NotThisYear);
    if (!hasRankToEnter())
        return LIUNIAN_STEP(RankTooLow);
    if (GetYear() != 0)
        return LIUNIAN_STEP(NotThisYear);
    const Row<M_RenWu> entry = chronicleEntry();
    // Without an entry there is no held mark either, and the answer is Open.
    return entry && entry->f_step == heldThisYear ? LIUNIAN_STEP(AlreadyHeld) : LIUNIAN_STEP(Open);
}

void getReward()
{
    // Taking the bracket out first leaves the slot empty before the prizes and the talk begin. The
    // local copy still supplies the round the hero reached.
    const Bracket bracket = *std::exchange(DaHui(), std::nullopt);
    bracket.dismissEntrants();
    // Begun before the prizes, so that their lines gather in one held result.
    GameResult::Begin(true);
    givePrizes(bracket.zhuJue().TaoTaiRound);
    HeroChanged();

    // The message reaches the chronicle entry's close, which marks the year as held. The step is
    // then set outright to Rewarded, because stepOfTheYear would not give it.
    QuestDialogueInfo info = GameQuest::ReceiveMsg(QuestMsg("武林大会结束"));
    info.conversation = conversation;
    info.variables["daxia"] = ToTalkString(hero()->f_sex);
    setStep(info.variables, LIUNIAN_STEP(Rewarded));
    info.variables["taotairound"] = bracket.zhuJue().TaoTaiRound;
    GameDialogue::StartConversation(M_Npc::GetEntity(hostKey), info);
}

// Declared ahead because the steps form a circle: showBracket offers EnterBattle and toNextRound,
// and both come back to it.
void showBracket();

void BattleBack(bool isWin)
{
    // The result must be recorded before the bracket is shown, since showBracket picks the next
    // step from whether the round is finished.
    DaHui()->recordBout(isWin);
    // Only a won final gets the victory window. A lost final goes back to the bracket, whose
    // button then leads to the same getReward.
    if (isWin && DaHui()->CurrentRound() == Bracket::finalRound)
        ask<posts::ShowTournamentWon>(getReward);
    else
        showBracket();
}

void EnterBattle()
{
    DaHui()->RandomResult();
    GameBattle::Custom_1v1(DaHui()->opponent(), BattleBack);
}

void toNextRound()
{
    DaHui()->NextRound();
    // While the hero is still in, EnterBattle calls RandomResult before the bout. Once the hero is
    // out no bout follows, so it is called here instead.
    if (DaHui()->zhuJue().isTaoTai())
        DaHui()->RandomResult();
    showBracket();
}

void showBracket()
{
    const Bracket& bracket = *DaHui();
    const bool isFinal = bracket.CurrentRound() == Bracket::finalRound;
    // The unfinished round is tested first, so the final has to be fought before its button turns
    // into the reward.
    ask<posts::ShowTournamentRound>(bracket, !bracket.isRoundFinish() ? EnterBattle
                                             : isFinal                ? getReward
                                                                      : toNextRound);
}

} // namespace

void CheckMission()
{
    // Both rows are written to without a test, so the tables must contain them.
    const Row<M_Npc> host = M_Npc::GetEntity(hostKey);
    const Row<M_Area> ground = M_Area::GetEntity(groundKey);
    host->f_isescape = !isNormalMode();
    if (!isNormalMode()) {
        // Outside the normal mode the host is taken from the ground and the ground from the host;
        // clearing one alone would leave the two rows at odds.
        host->f_area.clear();
        ground->f_defaultnpc.clear();
        return;
    }
    // The test for an entry keeps the yearly call from creating a second one. An entry once made
    // stays, even if the rank changes.
    if (hasRankToEnter() && !chronicleEntry())
        GameQuest::CreateQuest({QuestType::武林大会});
    host->f_area = groundKey;
    host->f_type = JueSeType::百晓生;
    ground->f_defaultnpc = hostKey;
}

void TalkStart(const Row<M_Npc>& npc)
{
    const bool isYouth = hero()->f_old < youngestEntrant;
    // For a youth the count runs from 4 down to 1 and never reaches 0: at 14 it is 4 - 13 % 4 = 3,
    // at 16 it is 1, and at 17 it is 4 again.
    const int years = isYouth ? 4 - (hero()->f_old - 1) % 4 : GetYear();
    GameDialogue::StartConversation(npc, {conversation,
                                          {{"daxia", ToTalkString(hero()->f_sex)},
                                           {"menpai", ToShowString(hero()->f_menpai)},
                                           {"xingdongli", hero()->f_xingdongli},
                                           {"dahui", isYouth ? "少年英雄大会" : "武林大会"},
                                           {"nian", QString("%1年后").arg(years)},
                                           stepEntry(stepOfTheYear())}});
}

void Start()
{
    // The point of action is spent on entering, whatever the outcome.
    hero()->f_xingdongli -= 1;
    HeroChanged();
    // Has to precede showBracket, which reads the bracket at once. A bracket still there is
    // replaced.
    DaHui().emplace();
    showBracket();
}

namespace {

const PlaceHost placeHost(hostKey, TalkStart);

} // namespace

namespace {

// The host's conversation enters the hero, which creates the tournament's quest; once is enough.
const GameQuest::StandingAnswer entry("WLDH_START", [] {
    // Only an unfinished quest counts as entered.
    const bool isEntered = bool(M_RenWu::FindEntity(
        [](const M_RenWu& quest) { return quest.f_questtype == QuestType::武林大会 && !quest.f_isfinish; }));
    if (!isEntered)
        GameQuest::CreateQuest({QuestType::武林大会});
});

} // namespace

} // namespace liunian::WuLinDaHui
