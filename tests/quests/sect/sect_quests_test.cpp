/*
 * Plays the duties that are not tied to one sect, from the steward's order to the paid report, by
 * sending quest messages or talking through the conversations, and compares the journal, the
 * characters and the hero's numbers on the way. Each test begins a life and accepts a duty; most
 * quit and continue between steps, so that a step has to work from what was saved. Besides the
 * paid report, a duty can end here with a lost fight or with the turn of the year.
 */
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "engine/ConversationRunner.h"
#include "engine/rich_text.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "life/sects.h"
#include "quests/sect/QM_CaiJi.h"
#include "quests/sect/QM_ShengChan.h"
#include "quests/sect/SectQuestTest.h"
#include "screens/economy/SongLiWindow.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

using enum QuestType;

class SectQuests : public SectQuestTest {
protected:
    static bool stewardHasEntry() { return GameQuest::CheckNPC(heroSteward()).variables.contains("mission1"); }

    static void accept(QuestType type)
    {
        QM_CaiJi::getRenWu();
        QM_ShengChan::getRenWu();
        GameQuest::CreateQuest({type, heroSteward()});
    }

    // Stops inside the steward's conversation, just after the duty is picked, so the caller
    // decides whether to report, listen or leave.
    static void goToSteward()
    {
        GameDialogue::TalkTo(heroSteward());
        talk::choose("门派任务");
    }

    // Quits first, since no step may depend on what is only in memory.
    static void expectReportToPay(int contribution)
    {
        quitAndContinue();
        // Read after the reload, so the difference below comes from the report alone.
        const int before = hero()->f_gongxian;
        goToSteward();
        talk::choose("幸不辱命");
        EXPECT_EQ(hero()->f_gongxian, before + contribution);
        EXPECT_TRUE(talk::results().contains("点门派贡献\n获得了「")) << "an art item comes with it";
        EXPECT_FALSE(quest());
        EXPECT_FALSE(talk::choices().contains("门派任务"));
    }
};

TEST_F(SectQuests, TheFirstChoreIsSweepingTheHallTwice)
{
    beginLife({.age = 15, .rank = DiWei::记名弟子});
    accept(门派_打杂);
    EXPECT_EQ(target()->f_area, "wds_zxdd");
    // The opening entry has a half-width colon before the count and the updated one below a
    // full-width colon; both are compared whole.
    EXPECT_EQ(journal(), "三清殿很久没有打扫了，去那里打扫2次。\n打扫:（0/2）");

    // The wrong chore must not count: after it and one sweep the journal stands at 1/2, not 2/2.
    send("挑水");
    EXPECT_EQ(send("打扫").variables["isjixudaza"], true);
    EXPECT_EQ(journal(), "三清殿很久没有打扫了，去那里打扫2次。\n打扫：（1/2）");
    EXPECT_FALSE(stewardHasEntry());

    quitAndContinue();
    EXPECT_EQ(send("打扫").variables["isjixudaza"], false);
    EXPECT_EQ(target()->f_area, "");
    expectReportToPay(20);
    EXPECT_EQ(hero()->f_gold, 50'100);
}

TEST_F(SectQuests, TheStewardAsksForTheReportInOtherWordsNextYear)
{
    beginLife({.age = 16, .rank = DiWei::记名弟子});
    accept(门派_打杂);
    // Whichever chore was drawn, it is done twice, once on either side of a reload.
    for (const char* chore : {"打扫", "挑水", "砍柴"}) {
        // Six messages go out for three chores, but just the two for the drawn chore may count.
        send(chore);
        quitAndContinue();
        send(chore);
    }
    QStringList asked;
    for (const int age : {16, 17}) {
        // The age is set directly instead of turning a year, so the finished duty stays open for
        // both visits.
        hero()->f_old = age;
        goToSteward();
        asked << talk::listen();
        EXPECT_TRUE(talk::choices().contains("幸不辱命")) << age;
        talk::leave();
    }
    EXPECT_NE(asked[0], asked[1]);
}

TEST_F(SectQuests, TheLastBanditOpensTheReport)
{
    beginLife();
    accept(门派_剿匪);
    // A win over someone who is no bandit must not count; the first pass of the loop still expects
    // 0.
    GameQuest::ReceiveMsg({M_Npc::GetEntity(instructorKey), "消灭野怪"});
    const auto bandits =
        M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_type == JueSeType::野怪 && npc.f_area == "wds_sl"; });
    for (int beaten = 0; const Row<M_Npc>& bandit : bandits) {
        // The count is the one before this bandit falls: with three of them the journal reads 0/3,
        // 1/3 and 2/3.
        EXPECT_TRUE(journal().endsWith(QString("（%1/%2）").arg(beaten++).arg(bandits.size())));
        bandit->f_isescape = true;
        GameQuest::ReceiveMsg({bandit, "消灭野怪"});
    }
    EXPECT_EQ(conversations().title(), "MenPaiRenWu");
    expectReportToPay(50);
}

TEST_F(SectQuests, TheChallengerIsDrivenOff)
{
    beginLife();
    accept(门派_挑战);
    // The key is copied now because target() reads the quest's row, which is gone once the report
    // is paid.
    const QString challenger = target()->f_name;
    quitAndContinue();
    GameDialogue::TalkTo(target());
    talk::choose("领教高招");
    fights::win();
    talk::listen();
    EXPECT_EQ(hero()->f_xingdongli, 5);
    EXPECT_TRUE(target()->f_isescape);
    expectReportToPay(80);
    EXPECT_FALSE(M_Npc::GetEntity(challenger));
}

TEST_F(SectQuests, TheTraitorIsTrackedDownAndBeaten)
{
    beginLife();
    accept(门派_清理门户);
    const Row<M_Area> hideout = M_Area::GetEntity(target()->f_area);
    const QuestMsg arrival("进入地图", enumName(hideout->f_didian));

    GameQuest::ReceiveMsg(QuestMsg("进入地图", "三清山"));
    EXPECT_FALSE(GameDialogue::isShowing());
    GameQuest::ReceiveMsg(arrival);
    EXPECT_TRUE(talk::listen().contains(hideout->f_chnname));
    EXPECT_TRUE(journal().contains(hideout->f_chnname));

    quitAndContinue();
    // The same arrival a second time, after a reload, stays silent: the sighting was saved.
    GameQuest::ReceiveMsg(arrival);
    EXPECT_FALSE(GameDialogue::isShowing());
    GameDialogue::TalkTo(target());
    talk::choose("清理门户");
    fights::win();
    talk::listen();
    expectReportToPay(180);
}

TEST_F(SectQuests, ALostFightEndsTheQuestWithoutAPenalty)
{
    beginLife();
    const int characters = M_Npc::CountEntities();
    for (const auto& [type, choice] : {std::pair(门派_挑战, "领教高招"), std::pair(门派_清理门户, "清理门户")}) {
        accept(type);
        GameDialogue::TalkTo(target());
        talk::choose(choice);
        fights::lose();
        // Read before listening, while the conversation that follows the fight is still open.
        EXPECT_EQ(GameDialogue::variable("mission_step"), 3);
        talk::listen();
        EXPECT_FALSE(quest());
        EXPECT_EQ(M_Npc::CountEntities(), characters);
    }
    // One fight leaves five points in the challenger's test and two leave four here, so a loss
    // costs the same effort as a win.
    EXPECT_EQ(hero()->f_xingdongli, 4);
}

TEST_F(SectQuests, GatheringFollowsTheBagAndRefusesAReportWithoutTheGoods)
{
    beginLife();
    accept(门派_采集);
    const Row<M_GItem> material = M_GItem::GetEntity(quest()->f_missiontarget);
    const Row<M_XingNang> stack = AddToXingNang(material, heroKey, 16);
    EXPECT_EQ(send("采集").variables["missionfinish"], true);
    EXPECT_TRUE(journal().contains("返回三清山"));

    stack.Delete();
    send("门派奖励");
    ASSERT_TRUE(quest());
    // A sale makes the duty count the bag again, which takes a finished gathering back to 0/16.
    send("出售");
    EXPECT_TRUE(journal().endsWith("（0/16）"));
    EXPECT_FALSE(stewardHasEntry());

    // The report takes 16 of the 19 and leaves 3.
    AddToXingNang(material, heroKey, 19);
    expectReportToPay(40);
    EXPECT_EQ(findStack(heroKey, material->f_name)->f_qty, 3);
}

TEST_F(SectQuests, ProductionCanStillBeReportedAfterWalkingAwayFromTheHandIn)
{
    beginLife({.rank = DiWei::入室弟子});
    accept(门派_生产);
    const Row<M_PeiFang> recipe = recipeOf(quest()->f_missiontarget);
    EXPECT_EQ(findStack(heroKey, recipe->f_cailiao1)->f_qty, recipe->f_cailiao1qty);
    EXPECT_FALSE(stewardHasEntry());

    AddToXingNang(M_GItem::GetEntity(recipe->f_chanwuname), heroKey, recipe->f_chanwuqty);
    goToSteward();
    talk::choose("请过目");
    findScreen<SongLiWindow>()->selectItem(0);
    findScreen<SongLiWindow>()->actionClick();
    // The goods leave the bag at the hand-in, before the report is made, so the later bag message
    // must not undo the duty though the product is gone.
    EXPECT_FALSE(findStack(heroKey, recipe->f_chanwuname));
    talk::choose("容后再禀");
    send("购买");
    expectReportToPay(50);
}

TEST_F(SectQuests, AnUnknownRecipeComesWithItsBlueprint)
{
    beginLife({.rank = DiWei::护法});
    hero()->f_duanzao = hero()->f_caifeng = hero()->f_liandan = 5;
    int unknown = 0;
    for (int year = 0; year < 40; ++year) {
        accept(门派_生产);
        const Row<M_PeiFang> recipe = recipeOf(quest()->f_missiontarget);
        const auto isBlueprint = [&](const Row<M_XingNang>& item) {
            return item->f_type == ItemType::图纸 &&
                   M_GItem::GetEntity(item->f_daojuname)->f_usestring == recipe->f_tuzhi;
        };
        EXPECT_EQ(std::ranges::count_if(heroItems(), isBlueprint), recipe->f_islearned ? 0 : 1);
        unknown += !recipe->f_islearned;
        send("结束门派任务");
    }
    // Without this the loop could pass having drawn nothing but learned recipes.
    EXPECT_GT(unknown, 0);
}

TEST_F(SectQuests, EverySectCanStageEveryDutyAndALapseCostsItsShare)
{
    beginLife();
    const int characters = M_Npc::CountEntities();
    // A lapse costs a third of the pay, rounded down: 20 gives 6, 50 gives 16, 80 gives 26.
    // Production is the exception and costs its whole 50. The traitor stays last, because the
    // check after the inner loop looks at who spoke on his arrival message.
    const std::pair<QuestType, int> penalties[]{{门派_打杂, 6},  {门派_采集, 13}, {门派_剿匪, 16},
                                                {门派_生产, 50}, {门派_挑战, 26}, {门派_清理门户, 60}};
    for (const MenPai sect : enumMembers<MenPai>()) {
        if (!profileOf(sect))
            continue;
        hero()->f_menpai = sect;
        for (const auto& [type, penalty] : penalties) {
            hero()->f_gongxian = 55;
            accept(type);
            EXPECT_FALSE(journal().contains("/0）"));
            if (type == 门派_清理门户)
                GameQuest::ReceiveMsg(QuestMsg("进入地图", enumName(M_Area::GetEntity(target()->f_area)->f_didian)));
            EXPECT_TRUE(GameQuest::nextYear());
            // From 55, a lapsed production leaves 5, while the traitor's 60 would go below zero
            // and stops at 0.
            EXPECT_EQ(hero()->f_gongxian, std::max(0, 55 - penalty));
            EXPECT_FALSE(quest());
        }
        EXPECT_EQ(GameDialogue::Npc()->f_menpai, sect) << "a disciple has tracked the traitor";
    }
    EXPECT_EQ(M_Npc::CountEntities(), characters);
}

} // namespace
} // namespace liunian
