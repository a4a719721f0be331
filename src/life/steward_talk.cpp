/*
 * Opens the given dialogue with whoever is the hero's steward at that moment.
 */
#include "life/steward_talk.h"

#include "frame/posts.h"
#include "life/hero.h"

namespace liunian {

void talkWithSteward(const QuestDialogueInfo& info)
{
    openConversation(heroSteward(), info);
}

} // namespace liunian
