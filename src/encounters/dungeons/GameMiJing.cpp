/*
 * Runs a visit to the tower from the keeper's greeting to the talk after the fight. TalkStart
 * opens the conversation, whose floor texts come from the rows marked f_isnext; GetStageInfo turns
 * a position among them into a floor and remembers its number in the Challenge service, which
 * StartBattle and BattleBack read afterwards. A floor must therefore be chosen before a fight is
 * started. BattleBack settles the attempt and opens the keeper's conversation again at its second
 * step. Guards are temporary characters under fixed keys, removed before a new fight and after a
 * finished one.
 */
#include "encounters/dungeons/GameMiJing.h"

#include "battle/GameBattle.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/place_hosts.h"
#include "encounters/dungeons/tower_rewards.h"
#include "engine/Registry.h"
#include "engine/handlers.h"
#include "engine/service.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/progression.h"

namespace liunian::GameMiJing {
namespace {

constexpr int floorsOffered = 3;
// Must agree with the three template columns read by templatesOf and with the three-a-side battle
// that StartBattle opens.
constexpr int guardsPerFloor = 3;
// A save may come from before the tower was built higher than this.
constexpr int oldTopFloor = 1000;

enum Step { Greeting, AfterFight };

const QString keeperConversation = QStringLiteral("VandorDao");
const DeclaredScript keeper("tower", "keeper",
                            {.conversations = {keeperConversation},
                             .steps = {{"greeting", Greeting}, {"after_fight", AfterFight}}});

// Carries the chosen floor number from GetStageInfo across the fight to BattleBack. It stays 0
// until a floor has been chosen.
struct Challenge {
    int m_Lvl = 0;
};

Row<M_VandorDao> floorAt(int lv)
{
    return M_VandorDao::FindEntity([&](const M_VandorDao& floor) { return floor.f_lv == lv; });
}

// The ascending order matters: keeperTalk names the floors by position and GetStageInfo looks them
// up by position, so both must see the same sequence.
Rows<M_VandorDao> offeredFloors()
{
    return M_VandorDao::FindEntities([](const M_VandorDao& floor) { return floor.f_isnext; },
                                     [](const M_VandorDao& a, const M_VandorDao& b) { return a.f_lv < b.f_lv; });
}

std::array<QString, guardsPerFloor> templatesOf(const Row<M_VandorDao>& floor)
{
    return {floor->f_npc1, floor->f_npc2, floor->f_npc3};
}

// Goes from the power template to the character it was modelled on, and takes that character's
// full name. A template without such a character is shown as "无名客".
QString getDuiShou(const QString& templateKey)
{
    const Row<M_Npc> original = M_Npc::GetEntity(M_NpcGongLi::GetEntity(templateKey)->f_juesename);
    return original ? fullName(original) : "无名客";
}

QString difficultyOf(int gongli)
{
    // Tested from the highest bound down, and a bound itself is not above itself: 80001 gives
    // "深不可测", 80000 gives "登峰造极", and 30000 falls through to the last word.
    constexpr std::pair<int, const char*> words[]{{80000, "深不可测"}, {55000, "登峰造极"}, {30000, "已臻化境"}};
    for (const auto& [above, word] : words) {
        if (gongli > above)
            return word;
    }
    return "出类拔萃";
}

// The guards have fixed keys, so that those of a fight that the player quit are found and removed later.
QString guardKey(int position)
{
    // Positions count from 0 and keys from 1, so position 0 gives "秘境守关1".
    return QString("秘境守关%1").arg(position + 1);
}

void dismissGuards()
{
    for (int position = 0; position < guardsPerFloor; ++position)
        Delete(M_Npc::GetEntity(guardKey(position)), true);
}

Row<M_Npc> createDuiShou(const QString& templateKey, int position)
{
    return createNPC(M_NpcGongLi::GetEntity(templateKey), guardKey(position));
}

// Builds the variables for both steps of the conversation from the hero's and the floors' present
// state. Whatever changes the attempts left or the cleared floors has to happen before this call.
QuestDialogueInfo keeperTalk(ConversationStep step)
{
    const int current = getCurrentLv();
    QuestDialogueInfo info{keeperConversation,
                           {stepEntry(step),
                            {"diwei", ToShowString(hero()->f_diwei)},
                            {"menpai", ToShowString(hero()->f_menpai)},
                            {"zhujue", fullName(hero())},
                            {"zhujuexing", hero()->f_xing},
                            {"currentlv", current},
                            {"isfinish", current >= topFloor},
                            {"tiaozhantimes", hero()->f_vandordaotimes},
                            {"cantiaozhan", hero()->f_vandordaotimes > 0}}};
    const Rows<M_VandorDao> floors = offeredFloors();
    // All of lv1 to lv3 are set even when fewer floors are offered; with two floors, lv3 becomes
    // an empty text.
    for (int i = 0; i < floorsOffered; ++i)
        info.variables[QString("lv%1").arg(i + 1)] =
            i < int(floors.size()) ? QString("第%1层").arg(floors[i]->f_lv) : "";
    return info;
}

// The floors leapt over are cleared too, and pay as well. True if any of them did.
bool clearUpTo(int lv)
{
    // Only rows not yet cleared are taken, so a floor pays once. Marking comes before the reward
    // test, since floors that are no multiple of floorsPerReward are cleared as well, just without
    // pay.
    bool hasPaid = false;
    for (const auto& floor :
         M_VandorDao::FindEntities([&](const M_VandorDao& row) { return row.f_lv <= lv && !row.f_isclear; })) {
        floor->f_isclear = true;
        if (floor->f_lv % floorsPerReward != 0)
            continue;
        // Begin is called before the first reward only, so the rewards of several floors share one
        // result. If no floor pays, no result is begun.
        if (!std::exchange(hasPaid, true))
            GameResult::Begin();
        getReward(floor->f_lv);
    }
    // Comes after the marking, and also runs when nothing was paid.
    RandomNext();
    return hasPaid;
}

void VandorDaoYaoQing()
{
    GameDialogue::StartConversation(M_Npc::GetEntity(keeperKey), {"VandorDaoYaoQing",
                                                                  {{"menpai", ToShowString(hero()->f_menpai)},
                                                                   {"chenghu", GetChengHu(hero()->f_sex)},
                                                                   {"zhujuexing", hero()->f_xing}}});
}

// GetStageInfo only returns its variables, so its handler passes them on to the running
// conversation.
const Handlers handlers{
    {"MiJingStageInfo", [](int index) { GameDialogue::SetVariables(GetStageInfo(index)); }},
    {"MiJingBattle", StartBattle},
    {"VandorDaoYaoQing", VandorDaoYaoQing},
};

} // namespace

void TalkStart(const Row<M_Npc>& npc)
{
    // The level is tested first, so the row above the old top is looked up only for a hero
    // standing exactly there. An empty template in that row shows that the save has not been given
    // the higher floors yet; this is put right before the greeting reads the offered floors.
    if (getCurrentLv() == oldTopFloor &&
        std::ranges::any_of(templatesOf(floorAt(oldTopFloor + 1)), &QString::isEmpty)) {
        CheckNewLevel();
        RandomNext();
    }
    GameDialogue::StartConversation(npc, keeperTalk(LIUNIAN_STEP(Greeting)));
}

QuestDialogueInfo GetStageInfo(int index)
{
    const Rows<M_VandorDao> floors = offeredFloors();
    // A position outside the offered floors gives empty info and leaves the floor chosen earlier
    // in force.
    if (index < 0 || index >= int(floors.size()))
        return {};
    const Row<M_VandorDao>& floor = floors[index];
    // Describing a floor also selects it: this number decides which floor StartBattle fights for
    // and up to where BattleBack clears.
    service<Challenge>().m_Lvl = floor->f_lv;

    QuestDialogueInfo info;
    for (int position = 0; const QString& key : templatesOf(floor))
        info.variables[QString("duishou%1").arg(++position)] = getDuiShou(key);
    info.variables["tuijian"] = difficultyOf(floor->f_gongli);
    return info;
}

void StartBattle()
{
    const Row<M_VandorDao> floor = floorAt(service<Challenge>().m_Lvl);
    if (!floor)
        return;
    // The new guards take the same fixed keys, so those left over from an abandoned fight must go
    // first.
    dismissGuards();
    Rows<M_Npc> guards;
    for (const QString& key : templatesOf(floor))
        guards.push_back(createDuiShou(key, int(guards.size())));
    GameBattle::MiJing_3v3(guards, "");
}

void BattleBack(const EventMsg& msg)
{
    // A loss uses up an attempt just as a win does. The count falls before keeperTalk, so the
    // keeper speaks of the attempts that remain.
    --hero()->f_vandordaotimes;
    // A lost fight stops at the first operand, so clearUpTo neither clears nor pays anything.
    const bool hasPaid = msg.boolParam && clearUpTo(service<Challenge>().m_Lvl);

    QuestDialogueInfo info = keeperTalk(LIUNIAN_STEP(AfterFight));
    info.variables["iswin"] = msg.boolParam;
    // Only a win is told of its reward.
    if (msg.boolParam)
        info.variables["jiangli"] = QString(hasPaid ? "这是你的奖励，请收好。" : "");
    GameDialogue::StartConversation(M_Npc::GetEntity(keeperKey), info);

    // Done before the save, so that the guards of a finished fight are not written into it.
    dismissGuards();
    DB::Save();
    HeroChanged();
}

namespace {

const PlaceHost placeHost(keeperKey, TalkStart);

} // namespace

} // namespace liunian::GameMiJing
