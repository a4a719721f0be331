/*
 * Moves the story on when a script calls ZX with a chapter's index. In the normal mode it ends the
 * chapter before and creates the next on the branch of the hero's present sect; for a preset hero
 * it walks that hero's own chain. Ending goes by message and creating by quest type, and both are
 * worked out from the chapter number, so the names and the order of the types must keep in step.
 */
#include "quests/story/storyline.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "encounters/affairs/GameAffair.h"
#include "engine/handlers.h"
#include "engine/log.h"
#include "frame/life_windows.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

constexpr int lastChapter = 5;

// By chapter, and then from 简单 to 噩梦.
constexpr int advisedPowers[lastChapter + 1][4]{
    {350, 500, 550, 600},
    {350, 500, 550, 600},
    {2'500, 4'000, 4'500, 5'000},
    {6'000, 10'000, 11'000, 12'000},
    {25'000, 40'000, 45'000, 50'000},
    {40'000, 70'000, 85'000, 105'000},
};

// A chain's types must be consecutive from first on, and length is what keeps an index from
// running into another chain.
struct HeroChain {
    GameZhuJue hero;
    const char* prefix;
    QuestType first;
    int length;
};

// The prefixes already end in the 0 of a two-digit number, so only a single digit is added.
constexpr HeroChain heroChains[]{
    {GameZhuJue::令狐浪, "侠客LHL0", QuestType::侠客_令狐浪1, 4},
    {GameZhuJue::白湘, "侠客BX0", QuestType::侠客_白湘1, 3},
    {GameZhuJue::白羽飞, "侠客BYF0", QuestType::侠客_白羽飞1, 4},
};

Branch branchOf(MenPai sect)
{
    // Only these three sects lead to the evil branch; a hero of any other, or of none, is on the
    // righteous one.
    const bool isEvil = sect == MenPai::五毒教 || sect == MenPai::日月神教 || sect == MenPai::逍遥派;
    return isEvil ? Branch::Evil : Branch::Righteous;
}

void announce(QuestType type)
{
    GameDialogue::SetVariables(GameQuest::CreateQuest({type, GameDialogue::Npc()}));
}

void advanceMainStory(int chapter)
{
    // Checked before anything is sent, so a wrong number leaves the open chapter as it is.
    if (chapter < 0 || chapter > lastChapter)
        return logError("The main story has no chapter " + QString::number(chapter));
    if (chapter == 0)
        return announce(QuestType::主线_00);

    // The training goal has no branch, so its end message is written out and not built from a
    // prefix.
    if (chapter == 1) {
        GameDialogue::sendToQuests("主线00结束");
    } else {
        // Both are told, so that a hero who has changed sides leaves no chapter open.
        for (const Branch branch : {Branch::Righteous, Branch::Evil})
            GameDialogue::sendToQuests(messagePrefix(branch, chapter - 1) + "结束");
    }
    // The sect is read at this moment: a hero who has changed sides goes on in the other branch at
    // the next number.
    announce(chapterType(branchOf(hero()->f_menpai), chapter));
}

void advanceHeroChain(int index)
{
    const GameZhuJue preset = option()->f_zhujue;
    if (preset == GameZhuJue::乔云龙) {
        // His one chapter is made once: a second call would only start his ten years over.
        if (GameQuest::hasChapter(QuestType::侠客_乔云龙))
            return;
        announce(QuestType::侠客_乔云龙);
    }
    // 乔云龙 has no entry here, so after his chapter is made the loop passes over him and he goes on
    // to the opening of the year below.
    for (const HeroChain& chain : heroChains) {
        if (chain.hero != preset || index < 0 || index >= chain.length)
            continue;
        // A chapter under way is not made again, nor is the one before it ended twice.
        if (GameQuest::hasChapter(QuestType(int(chain.first) + index)))
            return;
        // The index counts from 0, so it equals the number of the chapter before. For 白湘, index 2
        // sends 侠客BX02结束 and then creates her third chapter.
        if (index > 0)
            GameDialogue::sendToQuests(chain.prefix + QString::number(index) + "结束");
        announce(QuestType(int(chain.first) + index));
    }

    // Only the first call of a chain gets here, since the returns above leave when the chapter
    // exists. The save comes last, after the affair has been drawn.
    if (index == 0) {
        GameAffair::RandomAffair();
        showLifeWindow(LifeWindow::RumoursOfTheYear);
        DB::Save();
    }
}

const HostFunctions hostFunctions{{"ZX", CreateZhuXianQuest}};

} // namespace

int recommendedPower(int chapter)
{
    // The chapter must be 0 to 5, as it isn't checked here. Chapter 3 at the second difficulty
    // gives 10,000.
    return advisedPowers[chapter][int(option()->f_diffcult) - int(Difficult::简单)];
}

QuestType chapterType(Branch branch, int chapter)
{
    const QuestType first = branch == Branch::Evil ? QuestType::主线_反01 : QuestType::主线_正01;
    // Chapters count from 1 here: the evil chapter 3 is 主线_反01 + 2.
    return QuestType(int(first) + chapter - 1);
}

QString messagePrefix(Branch branch, int chapter)
{
    return (branch == Branch::Evil ? "主线反0" : "主线正0") + QString::number(chapter);
}

void CreateZhuXianQuest(int index)
{
    if (isNormalMode())
        advanceMainStory(index);
    else
        advanceHeroChain(index);
}

} // namespace liunian
