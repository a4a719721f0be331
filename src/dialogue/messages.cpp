// What any conversation may call to change the portrait, or to send a message to the quests and affairs.

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "engine/Registry.h"
#include "engine/handlers.h"
#include "frame/posts.h"
#include "life/display_texts.h"
#include "life/hero.h"

namespace liunian {
namespace {

using namespace GameDialogue;

void ShowTouXiang(const QString& name)
{
    SetNPC(M_Npc::GetEntity(name));
}

// Takes a character's key, "ZhuJue", or "v:" and the name of a variable that holds a key.
void ShowTX(const QString& name)
{
    if (name == heroKey)
        ShowZhuJueTouXiang();
    else
        ShowTouXiang((name.startsWith("v:") ? variable(name.sliced(2)).toString() : name).trimmed());
}

bool isTournamentEntered()
{
    return bool(M_RenWu::FindEntity(
        [](const M_RenWu& quest) { return quest.f_questtype == QuestType::武林大会 && !quest.f_isfinish; }));
}

void QusetMsg(const QString& message)
{
    // The steps of a sect quest's conversation at which the steward, and a fellow disciple, hear how it went.
    constexpr int stewardsStep = 10;
    constexpr int disciplesStep = 11;

    if (message == "MP_FIN1") {
        setVariable("mission_step", stewardsStep);
        setVariable("zhujuename", GetNiCheng(hero()));
        SetNPC(heroSteward());
    } else if (message == "MP_FIN2") {
        setVariable("mission_step", disciplesStep);
        ShowTouXiang(enumName(hero()->f_menpai) + "弟子1");
    } else if (message == "WLDH_START") {
        if (!isTournamentEntered())
            GameQuest::CreateQuest({QuestType::武林大会});
    } else {
        sendToQuests(message);
    }
}

void AffairMsg(const QString& message)
{
    SetVariables(postToAffairs({Npc(), message}));
}

void CheckQuest()
{
    clearMisson();
    SetVariables(collectMenu(Npc()));
}

// What QM answers before the quests hear it.
const MessageKeys answeredHere("quest", {"MP_FIN1", "MP_FIN2", "WLDH_START"});

const HostFunctions hostFunctions{{"TX", ShowTX}, {"QM", QusetMsg}, {"AM", AffairMsg}};

const Handlers handlers{
    {"QuestMessage", [](const QString& message) { sendToQuests(message); }},
    {"QuestMessage2", [](const QString& message) { sendToQuests(message, variable("mission_param").toString()); }},
    {"AffairMessage", [](const QString& message) { SetVariables(postToAffairs(QuestMsg(message))); }},
    {"CheckQuest", CheckQuest},
    {"ShowTouXiang", ShowTouXiang},
    {"ShowTouXiangByVariable", [](const QString& name) { ShowTouXiang(variable(name).toString()); }},
    {"ShowZhangMen", [] { SetNPC(heroSteward()); }},
    {"ShowZhuJueTouXiang", ShowZhuJueTouXiang},
    {"ReturnNPCTouXiang", [] { SetNPC(Npc()); }},
    {"RemoveTouXiang", [] { SetNPC(nullptr); }},
};

} // namespace
} // namespace liunian
