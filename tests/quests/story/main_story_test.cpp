/*
 * Plays whole story chapters through the conversation runner and the fight state, then checks the
 * quest, hero, bag and companion rows they leave behind. A chapter advances one turn at a time:
 * each turn either settles the pending fight or reads on to the next choice, and a Player value
 * decides the outcome. A chapter is over when its quest row is gone, but the fifth halts at its
 * choice of endings, which the tests then pick themselves. Game state is shared through global
 * services, so tests that loop over cases reset them before beginning each life.
 */
#include "battle/ScenesParam.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "engine/ConversationRunner.h"
#include "engine/Stage.h"
#include "engine/rich_text.h"
#include "engine/service.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "quests/story/storyline.h"
#include "screens/shell/GameOverWindow.h"
#include "screens/shell/GameTutor.h"
#include "screens/shell/JiYaoWindow.h"
#include "shell/main_scene_entry.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/story.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

using story::chapter;

constexpr MenPai righteous = MenPai::武当派;
constexpr MenPai evil = MenPai::五毒教;

// How a chapter is played. The fight that must be won always is.
struct Player {
    // Second and third are counted with the deadly fight as number one. A field left out of a
    // braced Player keeps its default, so {false} loses the second fight but would still win the
    // third.
    bool winsSecond = true;
    bool winsThird = true;
    bool takesLastChoice = false;
};

// Both members outlive a single chapter: stepsHeard grows until a test clears it, while
// fightNumber starts over at each deadly fight.
class MainStory : public GameTest {
protected:
    // Makes one choice or settles one fight. False once the chapter is over, or only its ending is left to choose.
    bool takeTurn(const QString& key, const Player& player)
    {
        if (fights::isPending()) {
            const ScenesParam::BattleParams& fight = *ScenesParam::battleParams();
            // A lone hero against one opponent must be marked as fought by hand. The failure is
            // non-fatal, so the fight is still settled below and the chapter goes on.
            if (fight.duiYou.empty() && fight.duiShou.size() == 1 && !fight.isByHand)
                ADD_FAILURE() << "A duel of the story would play itself after an automatic fight";
            const bool isDeadly = ScenesParam::IsDeadBattle();
            // The deadly fight restarts the count at 1, so the next optional fight is 2 and
            // follows winsSecond, and the one after is 3 and follows winsThird. This relies on a
            // chapter's deadly fight coming before its optional ones.
            fightNumber = isDeadly ? 1 : fightNumber + 1;
            (isDeadly || (fightNumber == 2 ? player.winsSecond : player.winsThird)) ? fights::win() : fights::lose();
            return true;
        }

        ConversationRunner& runner = conversations();
        // Reads on only while a story conversation is running, so the talk that follows a finished
        // chapter is left untouched for hasYearResumed to find. Steps go into a set, so several
        // lines of one step count once.
        while (runner.title().startsWith("ZhuXian_")) {
            stepsHeard.insert(runner.variable("mission_step").toInt());
            if (!runner.choices().isEmpty())
                break;
            runner.advance();
        }
        // Talk can lead straight into a fight. That counts as a turn of its own and the next call
        // settles it, which also gives the break-off test a stop with the fight still waiting.
        if (fights::isPending())
            return true;
        // Must come before the check for an active conversation, because a finished chapter may
        // rightly leave none running.
        if (!M_RenWu::GetEntity(key) || isAtEnding())
            return false;
        if (!runner.isActive()) {
            ADD_FAILURE() << "The chapter broke off at step " << chapter()->f_step;
            return false;
        }
        // With three choices this picks index 2 or index 0.
        runner.choose(player.takesLastChoice ? int(runner.choices().size()) - 1 : 0);
        return true;
    }

    void playChapter(const Player& player = {})
    {
        // Taken before the first turn, since chapter() can already return the following chapter
        // once this one ends.
        const QString key = chapter()->f_name;
        while (takeTurn(key, player)) {
        }
    }

    static bool isAtEnding()
    {
        return conversations().title().endsWith("05") && GameDialogue::variable("mission_step") == 2;
    }

    // Whether the year has been handed on: to the rumours, or at twenty to the first companion.
    static bool hasYearResumed() { return findScreen<JiYaoWindow>() || conversations().title() == "DuiYouJieShao"; }

    // Plays a whole life's story up to the choice of endings.
    void playToEnding(MenPai sect, const Player& player)
    {
        resetServices();
        story::beginAtChapter(sect, 1);
        for (const int age : {20, 30, 40, 55}) {
            EXPECT_EQ(hero()->f_old, age);
            playChapter(player);
            // Clears whatever screens the finished chapter left open before the wait for the next
            // one.
            stage().windows()->closeAll();
            story::awaitChapter();
        }
        EXPECT_EQ(hero()->f_old, 65);
        playChapter(player);
    }

    QSet<int> stepsHeard;
    int fightNumber = 0;
};

TEST_F(MainStory, ANewLifeIsSetItsTrainingGoalWhichJoiningASectEnds)
{
    beginLife({.age = 10, .sect = MenPai::江湖});
    option()->f_diffcult = Difficult::噩梦;
    checkNewGame();
    talk::choose("打抱不平");
    talk::listen();
    GameTutor::Skip();
    EXPECT_TRUE(talk::listen().contains("600"));
    EXPECT_EQ(toPlainText(chapter()->f_detail), "刻苦练功，目标在20岁时达到600功力。");

    // Joining a sect and creating chapter one must replace the training goal, not add to it, hence
    // the single quest row expected below.
    hero()->f_menpai = MenPai::逍遥派;
    GameDialogue::SetNPC(heroSteward());
    CreateZhuXianQuest(1);
    ASSERT_EQ(M_RenWu::CountEntities(), 1);
    EXPECT_EQ(toPlainText(chapter()->f_detail), "20岁时，苏忘机要你去办一件事。（推荐功力600。）");
    EXPECT_EQ(M_Npc::GetEntity("秦剑")->f_touxiang, "NV_长生门弟子");
}

TEST_F(MainStory, EveryPathThroughEveryChapterEndsItAndResumesTheYear)
{
    // Distinct steps per chapter, indexed by number - 1. The fifth chapter is left out because
    // playChapter stops short of its end.
    const QMap<MenPai, QList<int>> stepCounts{{righteous, {7, 8, 8, 6}}, {evil, {11, 8, 6, 4}}};
    const Player players[]{{true, true}, {true, false}, {false, true}, {false, false, true}};
    for (const MenPai sect : stepCounts.keys()) {
        for (int number = 1; number <= 4; ++number) {
            SCOPED_TRACE(enumName(sect).toStdString() + std::to_string(number));
            // Cleared per chapter and not per player, so the count is the union of the steps heard
            // on all four paths.
            stepsHeard.clear();
            for (const Player& player : players) {
                resetServices();
                story::beginAtChapter(sect, number);
                const QuestType type = chapter()->f_questtype;
                playChapter(player);
                // Relies on the quest types of one side being consecutive, so finishing a chapter
                // moves the value up by exactly one.
                EXPECT_EQ(int(chapter()->f_questtype), int(type) + 1);
                EXPECT_TRUE(hasYearResumed());
            }
            EXPECT_EQ(stepsHeard.size(), stepCounts[sect][number - 1]);
        }
    }
}

TEST_F(MainStory, WinsDecideTheRewardAndThePoints)
{
    const struct {
        int chapter;
        Player player;
        QString experience;
        QString item;
        int points;
    } cases[]{
        {1, {true, true}, "+350", "乌藤札甲", 2}, {1, {true, false}, "+200", "乌藤皮甲", 1},
        {1, {false}, "+100", "木棉软甲", 0},      {3, {true, true}, "+800", "七翎甲", 1},
        {3, {false, true}, "+400", "七翎甲", 0},  {4, {true}, "+500", "金缕玉衣", 1},
    };
    for (const auto& expected : cases) {
        resetServices();
        story::beginAtChapter(righteous, expected.chapter);
        playChapter(expected.player);
        EXPECT_TRUE(talk::results().contains("武学经验 " + expected.experience)) << talk::results().toStdString();
        EXPECT_TRUE(findStack(heroKey, expected.item)) << expected.item.toStdString();
        // Each case starts a new life, so the hero's total is what this one chapter gave.
        EXPECT_EQ(hero()->f_zhuxian_point, expected.points);
    }
}

TEST_F(MainStory, TheSecondChapterPaysAWeaponOfTheKindCarried)
{
    story::beginAtChapter(evil, 2);
    const Row<M_XingNang> spear = CreateZhuangBei(recipeOf("黑铁花枪"));
    // The spear is tied to the hero from both sides: its row names the owner and is flagged as
    // worn, and the hero's weapon slot holds its uid.
    spear->f_juesename = heroKey;
    spear->f_iseuipped = true;
    hero()->f_wq1_uid = spear->f_uid;
    playChapter();
    EXPECT_TRUE(findStack(heroKey, "精钢钩镰枪"));
}

TEST_F(MainStory, BothBranchesReachAllThreeEndings)
{
    for (const auto& [sect, rivalKey] : {std::pair{righteous, "白羽飞5"}, {evil, "萧若兰5"}}) {
        // Losing every optional fight leaves one ending open, half of them two, and none all three.
        const Player players[]{{false, false}, {true, false}, {true, true}};
        for (int ending = 1; ending <= 3; ++ending) {
            SCOPED_TRACE(enumName(sect).toStdString() + std::to_string(ending));
            playToEnding(sect, players[ending - 1]);
            ASSERT_EQ(talk::choices().size(), ending);
            // Read before the ending is chosen, so the difference below leaves out what the
            // earlier chapters paid.
            const int experience = hero()->f_wxexp;
            // The first choice is a different ending each time, although the index stays 0: with
            // one, two or three endings open it leads to the results expected for 1, 2 and 3.
            conversations().choose(0);
            talk::choose("再走一程");

            EXPECT_FALSE(chapter());
            EXPECT_TRUE(hasYearResumed());
            // The outer parentheses keep the macro from splitting its arguments at the commas of
            // the list.
            EXPECT_EQ(hero()->f_wxexp - experience, (QList{450, 550, 800}[ending - 1]));
            EXPECT_EQ(bool(findStack(heroKey, "九转灵宝丸")), ending == 2);
            EXPECT_EQ(M_Npc::GetEntity(QString(rivalKey))->f_isteammate, ending == 3);
        }
    }
}

TEST_F(MainStory, ARivalWithoutRoomInThePartySettlesNearbyAndTheHeroMayRetire)
{
    story::beginAtChapter(righteous, 5);
    // Sets the points directly instead of earning them over four chapters, so that the ending
    // chosen below is on offer.
    hero()->f_zhuxian_point = 6;
    // Six companions fill the party, so the rival has to be given an area instead of a place in
    // it.
    for (const char* key : {"清业", "谷虚", "苏粲", "薛杜若", "陆从霜", "王丞"})
        M_Npc::GetEntity(QString(key))->f_isteammate = true;
    playChapter();
    talk::choose("不许死");
    talk::choose("归隐");
    talk::choose("心意已决");

    const Row<M_Npc> rival = M_Npc::GetEntity("白羽飞5");
    EXPECT_FALSE(rival->f_isteammate);
    EXPECT_EQ(rival->f_area, "ly_hlkz");
    EXPECT_FALSE(chapter());
    EXPECT_TRUE(findScreen<GameOverWindow>());
}

TEST_F(MainStory, LosingTheDeadlyFightEndsTheLife)
{
    story::beginAtChapter(evil, 5);
    talk::choose("来吧");
    fights::lose();
    EXPECT_TRUE(findScreen<GameOverWindow>());
    // The quest row stays, as a lost deadly fight does not complete the chapter.
    EXPECT_TRUE(chapter());
}

TEST_F(MainStory, AChapterBrokenOffAtAnyTurnIsPlayedAgainAndKeepsTheWinsItCounted)
{
    for (const MenPai sect : {righteous, evil}) {
        for (int number = 1; number <= 5; ++number) {
            SCOPED_TRACE(enumName(sect).toStdString() + std::to_string(number));
            resetServices();
            story::beginAtChapter(sect, number);
            const QString key = chapter()->f_name;

            // Each attempt gets one turn further than the one before.
            for (int turns = 1;; ++turns) {
                int taken = 0;
                // If a chapter lasts five turns, attempts one to five are each broken off after
                // that many turns, and the sixth runs out at five and leaves the loop with the
                // chapter played through.
                while (taken < turns && takeTurn(key, {}))
                    ++taken;
                if (taken < turns)
                    break;
                // The count of wins is stored on the quest row, so it has to survive quitting and
                // waiting for the chapter again.
                const int won = chapter()->f_intparam1;
                quitAndContinue();
                story::awaitChapter();
                ASSERT_EQ(chapter()->f_intparam1, won);
            }
            // The fifth chapter still has its ending to choose before its quest row can go.
            if (number == 5) {
                conversations().choose(0);
                talk::listen();
            }
            EXPECT_FALSE(M_RenWu::GetEntity(key));
        }
    }
}

// Wins fought again after a break are counted again, and a count beyond the chapter's optional fights pays the least.
TEST_F(MainStory, AChapterWhoseOptionalFightIsWonInTwoRunsPaysTheLeast)
{
    story::beginAtChapter(righteous, 4);
    const QString key = chapter()->f_name;
    // Stops at the first counted win, while the chapter is still open.
    while (chapter()->f_intparam1 == 0 && takeTurn(key, {})) {
    }
    ASSERT_EQ(chapter()->f_intparam1, 1);
    quitAndContinue();
    story::awaitChapter();

    playChapter();
    EXPECT_FALSE(M_RenWu::GetEntity(key));
    EXPECT_TRUE(talk::results().contains("武学经验 +350")) << talk::results().toStdString();
    EXPECT_FALSE(talk::results().contains("武学经验 +500"));
    EXPECT_FALSE(findStack(heroKey, "金缕玉衣"));
    // One win from each run makes two points, whereas a single uninterrupted run of this chapter
    // gives one point, +500 and the armour.
    EXPECT_EQ(hero()->f_zhuxian_point, 2);
}

TEST_F(MainStory, EverySectCanPlayItsChaptersUnderAHeroWhoLeadsIt)
{
    using enum MenPai;
    for (const MenPai sect : {少林寺, 武当派, 丐帮, 逍遥派, 古墓派, 日月神教, 五毒教}) {
        resetServices();
        story::beginAtChapter(sect, 1);
        playChapter();
        // Chapter one is played with the steward in office; chapter two must then work with the
        // hero as head and the steward's flag removed.
        hero()->f_diwei = DiWei::掌门;
        heroSteward()->f_isguanshiren = false;
        story::awaitChapter();
        playChapter();
        EXPECT_EQ(chapter()->f_qixian, 10);
    }
}

TEST_F(MainStory, AChangeOfSidesLeavesNoChapterOpen)
{
    story::beginAtChapter(righteous, 2);
    // The side changes while a chapter of the old side is open. That chapter still plays to its
    // end, and the next one comes from the new side at number three, not from its beginning.
    hero()->f_menpai = evil;
    playChapter();
    EXPECT_EQ(chapter()->f_questtype, QuestType::主线_反03);
}

} // namespace
} // namespace liunian
