// What any conversation may call to change the portrait, or to send a message to the quests and affairs.

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "engine/ConversationRunner.h"
#include "engine/Registry.h"
#include "engine/handlers.h"
#include "engine/log.h"
#include "frame/posts.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/characters.h"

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

// A script's message that no live quest or affair hears would be lost without a word.
void reportIfUnheard(const QString& family, const QString& message, bool isHeard)
{
    if (!isHeard)
        logError(QString("No live %1 hears \"%2\", sent by the conversation %3")
                     .arg(family, message, conversations().title()));
}

void toQuests(const QString& message, const QString& param = {})
{
    reportIfUnheard("quest", message, GameQuest::isHeard(message));
    sendToQuests(message, param);
}

void AffairMsg(const QString& message)
{
    reportIfUnheard("affair", message, affairsHear(message));
    SetVariables(postToAffairs({Npc(), message}));
}

void CheckQuest()
{
    clearMisson();
    SetVariables(collectMenu(Npc()));
}

const HostFunctions hostFunctions{
    {"TX", ShowTX}, {"QM", [](const QString& message) { toQuests(message); }}, {"AM", AffairMsg}};

const Handlers handlers{
    {"QuestMessage", [](const QString& message) { toQuests(message); }},
    {"QuestMessage2", [](const QString& message) { toQuests(message, variable("mission_param").toString()); }},
    {"AffairMessage",
     [](const QString& message) {
         reportIfUnheard("affair", message, affairsHear(message));
         SetVariables(postToAffairs(QuestMsg(message)));
     }},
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
