/*
 * Keeps the live quests and leads messages, character checks and the turn of the year through
 * them. The list is built from the unfinished M_RenWu rows when first needed, and grows as quests
 * are created. Valid quests are visited in list order and write into one shared answer, so a later
 * quest can overwrite an earlier one. After a message or a new year the ended quests are dropped;
 * standing answers are served without asking the quests at all.
 */
#include "dialogue/GameQuest.h"

#include "engine/Registry.h"

#include "dialogue/Quest.h"
#include "engine/log.h"
#include "engine/service.h"
#include "frame/notice.h"
#include "frame/posts.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

struct LiveQuests {
    std::vector<std::shared_ptr<Quest>> questList;
    // Tells a list that is empty from one not built yet.
    bool isBuilt = false;
};

// Gives null for a type that has no kind registered; both callers then leave the quest out.
std::shared_ptr<Quest> makeQuest(QuestType type)
{
    if (std::shared_ptr<Quest> quest = questKinds().make(type))
        return quest;
    logInfo("No quest is of the type " + enumName(type));
    return nullptr;
}

// Walks a copy of the list, so that a quest is free to change it.
template <class Visit>
void forEachValidQuest(Visit visit)
{
    GameQuest::Init();
    // The copy also shares ownership, so a quest dropped from the list during the walk stays alive
    // until the walk ends. Quests added meanwhile are first visited in the next walk.
    const auto quests = service<LiveQuests>().questList;
    for (const std::shared_ptr<Quest>& quest : quests) {
        // Asked right before each visit, so a quest made invalid by an earlier one is passed over.
        if (quest->isValid())
            visit(*quest);
    }
}

void dropEndedQuests()
{
    // To be called after a walk; the change is announced even if no quest was dropped.
    std::erase_if(service<LiveQuests>().questList, [](const auto& quest) { return quest->isDelete(); });
    HeroChanged();
}

// The step of an agency's conversation at which its head talks and offers commissions, as the commissions name it.
constexpr int agencyTalk = 0;

void describeAgency(MenPai agency, QuestDialogueInfo& info)
{
    static const QMap<MenPai, QString> titles{
        {MenPai::长风镖局, "YunBiao"}, {MenPai::追魂阁, "ShaShou"}, {MenPai::六扇门, "LiuShanMen"}};

    // Other agencies get no title here, only the step and the cleared character below, and a quest
    // has to name the conversation.
    if (titles.contains(agency)) {
        const int level = GetJiGouLv(heroPowerInHand());
        info.conversation = titles[agency];
        info.variables["jigou_lv"] = level;
        info.variables["jigou_lvname"] = GetJiGouLvName(level);
    }
    // Every commission's plot declares the step at which the agency's head talks, where its row begins.
    setMissionStep(info.variables, ConversationStep::kept(agencyTalk));
    info.variables["mission_jueseid"] = 0;
}

} // namespace

Registry<QuestType, Quest>& questKinds()
{
    // Being local to the function, the registry is built at its first use, so kinds may register
    // during static initialisation in any order.
    static Registry<QuestType, Quest> kinds("quest", [](QuestType type) { return enumName(type); });
    return kinds;
}

void GameQuest::Init()
{
    LiveQuests& live = service<LiveQuests>();
    // The flag is set before the rows are read, so a quest whose Init comes back here does not
    // start a second build.
    if (std::exchange(live.isBuilt, true))
        return;
    for (const Row<M_RenWu>& row : M_RenWu::FindEntities([](const M_RenWu& row) { return !row.f_isfinish; })) {
        if (const std::shared_ptr<Quest> quest = makeQuest(row->f_questtype)) {
            quest->Init(row);
            live.questList.push_back(quest);
        }
    }
}

void GameQuest::Reset()
{
    // Clears the flag too, so the next use builds the list from the rows of that moment.
    service<LiveQuests>() = {};
}

bool GameQuest::hasKind(QuestType type)
{
    return questKinds().contains(type);
}

bool GameQuest::hasChapter(QuestType type)
{
    // The main line's chapters and the preset heroes' are numbered in blocks of their own.
    const bool isChapter = (type >= QuestType::主线_1 && type < QuestType::伤病) ||
                           (type >= QuestType::侠客_乔云龙 && type <= QuestType::侠客_白羽飞4);
    return isChapter && bool(M_RenWu::FindEntity([&](const M_RenWu& row) {
               return row.f_questtype == type && row.f_missiontype == MissionType::主线任务;
           }));
}

QuestDialogueInfo GameQuest::CreateQuest(const QuestInfo& request)
{
    // Must come before Create: a row added by it would otherwise be read by a later build, and the
    // quest listed twice.
    Init();
    QuestDialogueInfo info;
    // Only chapters are limited to one at a time; other types may be created repeatedly.
    if (hasChapter(request.questType)) {
        logInfo("A chapter of " + enumName(request.questType) + " is under way already");
        return info;
    }
    if (const std::shared_ptr<Quest> quest = makeQuest(request.questType)) {
        questKinds().meet(request.questType);
        // The quest joins the list only after Create has run, so no walk can meet it half made.
        quest->Create(request, info);
        service<LiveQuests>().questList.push_back(quest);
        HeroChanged();
    }
    return info;
}

namespace {

std::map<QString, std::function<void()>>& standingAnswers()
{
    static std::map<QString, std::function<void()>> answers;
    return answers;
}

} // namespace

// Looks in three places: the standing answers, the keys declared for the family "quest", and the
// scripts of the live quests. The last depends on which quests are valid just now.
bool GameQuest::isHeard(const QString& key)
{
    if (standingAnswers().contains(key))
        return true;
    for (const auto& [family, known] : MessageKeys::all()) {
        if (family == "quest" && known == key)
            return true;
    }
    bool isHeard = false;
    forEachValidQuest([&](Quest& quest) {
        const KindScript script = quest.script();
        isHeard = isHeard || quest.answers(key) || script.answers.contains(key) || script.returns.contains(key);
    });
    return isHeard;
}

GameQuest::StandingAnswer::StandingAnswer(const QString& key, std::function<void()> answer, Use use)
{
    if (use == Use::Offered)
        MessageKeys::offer("quest", key);
    else
        MessageKeys("quest", {key});
    // A later answer for the same key replaces the earlier one.
    standingAnswers()[key] = std::move(answer);
}

QuestDialogueInfo GameQuest::ReceiveMsg(const QuestMsg& msg)
{
    QuestDialogueInfo info;
    // A standing answer takes the message for itself: no quest receives it, and the returned
    // answer is empty.
    if (const auto standing = standingAnswers().find(msg.message); standing != standingAnswers().end()) {
        standing->second();
        return info;
    }
    forEachValidQuest([&](Quest& quest) { quest.ReceiveMsg(msg, info); });
    dropEndedQuests();
    return info;
}

QuestDialogueInfo GameQuest::CheckNPC(const Row<M_Npc>& npc)
{
    QuestDialogueInfo info;
    // Written before the quests are asked, so that a quest may replace the agency's usual
    // conversation.
    if (npc->f_type == JueSeType::委托人)
        describeAgency(npc->f_menpai, info);
    forEachValidQuest([&](Quest& quest) { quest.Check(npc, info); });
    return info;
}

bool GameQuest::nextYear()
{
    bool hasLapsed = false;
    // The operator does not stop at the first lapse as a logical or would: every valid quest must
    // live through the new year.
    forEachValidQuest([&](Quest& quest) { hasLapsed |= quest.NextYear(); });
    dropEndedQuests();
    return hasLapsed;
}

namespace {
// These answer the posts, so that code which knows only the posts can reach the quests.
const Answer<posts::PostToQuests> questMessages(GameQuest::ReceiveMsg);
const Answer<posts::CreateQuest> questCreation(GameQuest::CreateQuest);
const Answer<posts::HasQuestKind> questKinds(GameQuest::hasKind);
} // namespace

} // namespace liunian
