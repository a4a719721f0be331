// What a rule asks of a part of the game that lies above it: the year's chain, the conversations, the quests and
// affairs, the tutorials and the scenes. The rule sees only the call declared here; the part that answers it says once,
// at start-up, how: `const Answer<ResumeYear> answer(ZhuJue::NextYearDialogue);`. A call that nobody answers is a
// fault.
#pragma once

#include "engine/Row.h"
#include "engine/log.h"
#include "frame/quest_records.h"
#include "tables/schema/names.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace liunian {

// The tutorials that a rule may start; the shell shows them.
#ifndef Q_MOC_RUN
enum class TutorListen { 练功, 行囊, 门派任务, 战斗, 队友, 赚钱, 铭刻, 闭关, 无 };
#endif

namespace ZhuJue {
// The steps of the chain of conversations that follows the turn of a year.
enum ChainStep { EventStep, PromotionStep, WallFacingStep, RumourStep, SectOfferStep };
} // namespace ZhuJue

// Goes on with the chain of steps after the turn of a year, from the numbered step on.
void resumeYear(int step);
// Opens a conversation with a character, or with nobody.
void openConversation(const Row<M_Npc>& npc, const QuestDialogueInfo& info);

// Every live quest hears the message; the answer is what the one that knew its key said.
QuestDialogueInfo postToQuests(const QuestMsg& msg);
QuestDialogueInfo createQuest(const QuestInfo& request);
// Whether the game has a class for the type of quest.
bool hasQuestKind(QuestType type);
// The same for the live affairs; the second adds their entries to a character's menu.
QuestDialogueInfo postToAffairs(const QuestMsg& msg);
// Whether a live affair knows the key, or something that answers for all affairs.
bool affairsHear(const QString& key);
void addAffairEntries(const Row<M_Npc>& npc, QuestDialogueInfo& info);

void startTutorial(TutorListen topic);
// The tutorial that is showing moves on by a step.
void nextTutorialStep();
void openArtsPage();
// Shows again the art that the player was about to forget, who has kept it after all.
void keepForgottenArt();
void loadScene(Scene scene);

// A call that a rule makes of a part above it, its answer's type and its name in a fault: the name is held in the type,
// so that each call is a type of its own: `using ResumeYear = Post<void(int), "resumeYear">;`.
template <std::size_t size>
struct PostName {
    constexpr PostName(const char (&name)[size]) { std::copy_n(name, size, text); }
    char text[size];
};

template <class Signature, PostName Name>
struct Post {
    using Call = Signature;
    static constexpr const char* name = Name.text;
};

namespace posts {
using ResumeYear = Post<void(int), "resumeYear">;
using OpenConversation = Post<void(const Row<M_Npc>&, const QuestDialogueInfo&), "openConversation">;
using PostToQuests = Post<QuestDialogueInfo(const QuestMsg&), "postToQuests">;
using CreateQuest = Post<QuestDialogueInfo(const QuestInfo&), "createQuest">;
using HasQuestKind = Post<bool(QuestType), "hasQuestKind">;
using PostToAffairs = Post<QuestDialogueInfo(const QuestMsg&), "postToAffairs">;
using AffairsHear = Post<bool(const QString&), "affairsHear">;
using AddAffairEntries = Post<void(const Row<M_Npc>&, QuestDialogueInfo&), "addAffairEntries">;
using StartTutorial = Post<void(TutorListen), "startTutorial">;
using NextTutorialStep = Post<void(), "nextTutorialStep">;
using OpenArtsPage = Post<void(), "openArtsPage">;
using KeepForgottenArt = Post<void(), "keepForgottenArt">;
using LoadScene = Post<void(Scene), "loadScene">;
} // namespace posts

template <class Post>
std::function<typename Post::Call>& answerOf()
{
    static std::function<typename Post::Call> answer;
    return answer;
}

namespace detail {
// Ends the program: two answers to one call are a fault of the build, found at its first start.
[[noreturn]] void refuseSecondAnswer(const char* call);
} // namespace detail

// Said once, by the part of the game that answers the call; a second answer stops the program as it starts.
template <class Post>
struct Answer {
    explicit Answer(std::function<typename Post::Call> answer)
    {
        if (answerOf<Post>())
            detail::refuseSecondAnswer(Post::name);
        answerOf<Post>() = std::move(answer);
    }
};

// Makes the call. A feature may declare calls of its own, beside its rules, for the screens above them to answer.
template <class Post, class... Args>
auto ask(Args&&... args)
{
    using Result = std::invoke_result_t<std::function<typename Post::Call>, Args...>;
    const auto& answer = answerOf<Post>();
    if (!answer) {
        logError(QString("Nothing answers the call %1").arg(Post::name));
        return Result();
    }
    return answer(std::forward<Args>(args)...);
}

// The one object above the rules that carries out an interface of theirs, which its file hands over at start-up:
// `using TheResultToast = TheOne<ResultLines, "resultToast">;`, reached as `theOne<posts::TheResultToast>()`.
template <class Interface, PostName Name>
struct TheOne : Post<Interface*(), Name> {
    using Carried = Interface;
};

// The object, which is there from the start. A build without it is at fault, and the game stops at its first use
// rather than use nothing.
template <class One>
typename One::Carried& theOne()
{
    typename One::Carried* const carried = ask<One>();
    if (!carried)
        qFatal("Nothing carries out %s", One::name);
    return *carried;
}

} // namespace liunian
