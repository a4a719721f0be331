/*
 * Gives the rules plain functions to call, each of which forwards to the answer registered for its
 * post. The templates stay out of the callers' sight, and an unanswered call is logged and returns
 * a default value.
 */
#include "frame/posts.h"

#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

void detail::refuseSecondAnswer(const char* call)
{
    qFatal("Two parts of the game answer the call %s", call);
}

void resumeYear(int step)
{
    ask<posts::ResumeYear>(step);
}
void openConversation(const Row<M_Npc>& npc, const QuestDialogueInfo& info)
{
    ask<posts::OpenConversation>(npc, info);
}
// Unanswered, this returns an empty record, with no conversation and no variables.
QuestDialogueInfo postToQuests(const QuestMsg& msg)
{
    return ask<posts::PostToQuests>(msg);
}
QuestDialogueInfo createQuest(const QuestInfo& request)
{
    return ask<posts::CreateQuest>(request);
}
// False can also mean that nobody answers the call.
bool hasQuestKind(QuestType type)
{
    return ask<posts::HasQuestKind>(type);
}
QuestDialogueInfo postToAffairs(const QuestMsg& msg)
{
    return ask<posts::PostToAffairs>(msg);
}
bool affairsHear(const QString& key)
{
    return ask<posts::AffairsHear>(key);
}
// The answer writes into the caller's own record, since ask() forwards the reference.
void addAffairEntries(const Row<M_Npc>& npc, QuestDialogueInfo& info)
{
    ask<posts::AddAffairEntries>(npc, info);
}
void startTutorial(TutorListen topic)
{
    ask<posts::StartTutorial>(topic);
}
void nextTutorialStep()
{
    ask<posts::NextTutorialStep>();
}
void openArtsPage()
{
    ask<posts::OpenArtsPage>();
}
void keepForgottenArt()
{
    ask<posts::KeepForgottenArt>();
}
void loadScene(Scene scene)
{
    ask<posts::LoadScene>(scene);
}

} // namespace liunian
