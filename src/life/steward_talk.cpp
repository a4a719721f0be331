#include "life/steward_talk.h"

#include "dialogue/GameDialogue.h"
#include "life/hero.h"

namespace liunian {

void talkWithSteward(const QuestDialogueInfo& info)
{
    GameDialogue::StartConversation(heroSteward(), info);
}

} // namespace liunian
