/*
 * Opens conversations and remembers the partner. An opening stops the running conversation and
 * clears what it left behind, then writes the new variables and portrait where there are any, and
 * starts the script by its title last, so that its first line finds everything in place. Messages
 * sent from a running conversation go to the quests, whose answer is applied to that same
 * conversation. The partner is kept in a service, where code that runs after a battle can still
 * find it.
 */
#include "dialogue/GameDialogue.h"

#include "dialogue/GameQuest.h"
#include "dialogue/conversation_panel.h"
#include "dialogue/effort.h"
#include "engine/ConversationRunner.h"
#include "engine/service.h"
#include "frame/adverts.h"
#include "frame/posts.h"
#include "tables/schema/characters.h"

namespace liunian {
namespace {

struct Partner {
    Row<M_Npc> npc;
};

// Variables outlive conversations: an earlier loss may have left the advert on offer, and no conversation opens with
// it unless what opens it offers it again.
void beginAnew()
{
    GameDialogue::stop();
    conversationPanel().forgetFight();
    GameDialogue::writeActionPoints();
    GameDialogue::setVariable("showads", false);
}

void startFromMenu(const Row<M_Npc>& npc, bool mayShowAnother)
{
    beginAnew();
    // The new menu may fill fewer slots than the last one, whose entries would otherwise remain.
    GameDialogue::clearMisson();
    const QuestDialogueInfo info = GameDialogue::collectMenu(npc);
    GameDialogue::SetVariables(info);
    // The quests may name another character to do the talking; a commission giver always speaks in
    // person.
    const bool showsAnother = mayShowAnother && info.tempNpc;
    GameDialogue::SetNPC(showsAnother ? info.tempNpc : npc);
    if (showsAnother)
        conversationPanel().hideDetailButton();
    // Has to follow beginAnew, which forgets any fight on show.
    if (info.fight)
        conversationPanel().showFight(*info.fight);
    // Nobody may have business with the character just now.
    GameDialogue::start(info.conversation.isEmpty() ? "NothingToSay" : info.conversation);
}

} // namespace

// Unlike the start from a menu, this leaves the menu slots alone and has no fallback title, so the
// caller must name a conversation.
void GameDialogue::StartConversation(const Row<M_Npc>& npc, const QuestDialogueInfo& info)
{
    beginAnew();
    SetVariables(info);
    SetNPC(npc);
    if (info.fight)
        conversationPanel().showFight(*info.fight);
    start(info.conversation);
}

void GameDialogue::BackToStart()
{
    // Portrait, partner and the other variables stay as the last talk left them.
    beginAnew();
    start("Start");
}

void GameDialogue::JiGouStart(const Row<M_Npc>& npc)
{
    startFromMenu(npc, false);
}

void GameDialogue::QuestNPCStart(const Row<M_Npc>& npc)
{
    startFromMenu(npc, true);
}

void GameDialogue::start(const QString& title)
{
    conversations().start(title);
}

void GameDialogue::stop()
{
    conversations().stop();
}

bool GameDialogue::isShowing()
{
    return conversations().isActive();
}

Row<M_Npc> GameDialogue::Npc()
{
    // Taking back a loss replaces every row; the character is then found again by name.
    Row<M_Npc>& npc = service<Partner>().npc;
    // The reference reaches into the service, so a reloaded row also serves later calls. If the
    // name is no longer found, the deleted row is returned.
    if (npc.isDeleted()) {
        if (const Row<M_Npc> reloaded = M_Npc::GetEntity(npc->f_name))
            npc = reloaded;
    }
    return npc;
}

void GameDialogue::SetNPC(const Row<M_Npc>& npc)
{
    // A character who has just been deleted may still say a last word.
    if (npc == nullptr) {
        conversationPanel().showNobody();
        return;
    }
    // The hostess of the adverts is shown without becoming the partner, so later messages still
    // concern the character before her.
    if (npc->f_name != Adverts::hostessKey)
        service<Partner>().npc = npc;
    conversationPanel().show(npc);
}

void GameDialogue::ShowZhuJueTouXiang()
{
    conversationPanel().showHero();
}

void GameDialogue::Reset()
{
    stop();
    conversations().clearVariables();
    // Emptied here because showing nobody hides the portrait but leaves the partner as it was.
    service<Partner>() = {};
    SetNPC(nullptr);
}

void GameDialogue::SetVariables(const QuestDialogueInfo& info)
{
    for (auto entry = info.variables.begin(); entry != info.variables.end(); ++entry)
        setVariable(entry.key(), entry.value());
}

void GameDialogue::setVariable(const QString& name, const QVariant& value)
{
    conversations().setVariable(name, value);
}

QVariant GameDialogue::variable(const QString& name)
{
    return conversations().variable(name);
}

void GameDialogue::writeSlots(const QString& name, const QStringList& texts)
{
    const auto slot = [&](int index) { return name + QString::number(index + 1); };
    // Two texts after an earlier five: slots 1 and 2 are filled, and 3 to 5 emptied. Slot 3 is
    // emptied in any case, as the end of the list; beyond it the loop runs on while a slot has
    // ever been written, since an emptied variable is still valid.
    for (int index = 0; index <= texts.size() || variable(slot(index)).isValid(); ++index)
        setVariable(slot(index), texts.value(index));
}

void GameDialogue::clearMisson()
{
    for (int slot = 1; slot <= QuestDialogueInfo::menuSlots; ++slot)
        setVariable("mission" + QString::number(slot), QString());
}

QuestDialogueInfo GameDialogue::collectMenu(const Row<M_Npc>& npc)
{
    QuestDialogueInfo info = GameQuest::CheckNPC(npc);
    addAffairEntries(npc, info);
    return info;
}

void GameDialogue::sendToQuests(const QString& message, const QString& param)
{
    QuestMsg msg(Npc(), message);
    msg.stringParam = param;
    // A conversation named in the answer is not started: only its variables, character and fight
    // are taken over.
    const QuestDialogueInfo answer = GameQuest::ReceiveMsg(msg);
    SetVariables(answer);
    if (answer.tempNpc)
        SetNPC(answer.tempNpc);
    if (answer.fight)
        conversationPanel().showFight(*answer.fight);
}

namespace {
// Lets code that knows only the post open a conversation.
const Answer<posts::OpenConversation> conversations(GameDialogue::StartConversation);
} // namespace

} // namespace liunian
