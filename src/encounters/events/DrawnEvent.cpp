#include "encounters/events/DrawnEvent.h"

#include "dialogue/GameDialogue.h"
#include "encounters/cast.h"
#include "encounters/stakes.h"
#include "life/characters.h"

namespace liunian {

QuestDialogueInfo DrawnEvent::ReceiveMsg(const EventMsg& msg)
{
    QuestDialogueInfo answer;
    if (msg.message == closingMessage) {
        for (const QString& key : std::as_const(_strangers))
            Delete(M_Npc::GetEntity(key), true);
        finish();
    } else {
        react(msg, answer);
        refreshHero();
    }
    return answer;
}

Row<M_Npc> DrawnEvent::castStranger(const Row<M_Npc>& model)
{
    Row<M_Npc> stranger = lookalikeOf(model);
    _strangers << stranger->f_name;
    return stranger;
}

void DrawnEvent::open(const Row<M_Npc>& speaker, QVariantMap variables)
{
    _speaker = speaker ? speaker->f_name : QString();
    // Variables outlive conversations, and an earlier loss may have left this one set.
    variables["showads"] = false;
    reopen(Opening, std::move(variables));
}

void DrawnEvent::reopen(Step step, QVariantMap variables) const
{
    variables["step"] = int(step);
    GameDialogue::StartConversation(speaker(), {_conversation, std::move(variables)});
}

} // namespace liunian
