/*
 * Drives the turning of a year from the player's side: warning, pause, childhood questions, choice
 * of sect, yearly chain of dialogues, and death. A test starts a life, adjusts the hero or the
 * quests, and then calls ZhuJue, answering through the talk helpers and moving the clock where a
 * pause has to run out. Results are read back from the hero, the options, the quest rows and the
 * title of the running conversation. Order matters, because an answer may open the next question
 * or change what a later step sees.
 */
#include "life/ZhuJue.h"
#include "year/year.h"

#include "engine/Clock.h"
#include "engine/ConversationRunner.h"
#include "life/StartQuestion.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "life/world_update.h"
#include "screens/life/ZhuJuePage.h"
#include "screens/shell/GameOption.h"
#include "screens/shell/JiYaoWindow.h"
#include "shell/GamePage.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using YearTurn = GameTest;

// Turns the year through NextYear2, so the caller need not answer the warning that NextYear may
// raise, then moves the clock on to let the pause run out.
void passYear()
{
    ZhuJue::NextYear2();
    Clock::advance(1);
}

// Fields other than the type keep their defaults; the row is returned so that a caller can fill in
// more.
Row<M_RenWu> addQuestRow(MissionType type)
{
    auto row = M_RenWu::NewEntity();
    row->f_missiontype = type;
    return row;
}

TEST_F(YearTurn, TheWarningSwitchesNoReminderAtItsFirstAnswersAndSaysWhereTheyAreSwitchedBack)
{
    beginLife({.age = 16});
    // An open sect duty gives the duty reminder something to warn about, beside the unspent action
    // points.
    addQuestRow(MissionType::门派任务);
    // The options are read afresh at each call; the duty reminder comes first in the pair and the
    // action points' second.
    const auto reminders = [] { return std::pair(option()->f_alert_menpai, option()->f_alert_xingdongli); };

    // A tap meant to turn the page may land on any first answer: none of them switches a reminder.
    ZhuJue::NextYear();
    EXPECT_THAT(talk::listen().toStdString(), HasSubstr("「设置」"));
    EXPECT_THAT(talk::choices(), ElementsAre("进入下一年", "再等等", "提醒…"));
    talk::choose("再等等");
    EXPECT_FALSE(ZhuJue::isTurningYear());
    EXPECT_EQ(reminders(), std::pair(true, true));

    // A question further on: switching off the action points' reminder leaves the sect duty's.
    ZhuJue::NextYear();
    talk::choose("提醒…");
    EXPECT_THAT(talk::listen().toStdString(), HasSubstr("「设置」"));
    EXPECT_THAT(talk::choices(), ElementsAre("不再提醒差事", "不再提醒行动力", "打开设置", "算了"));
    talk::choose("不再提醒行动力");
    EXPECT_FALSE(ZhuJue::isTurningYear());
    EXPECT_EQ(reminders(), std::pair(true, false));

    // The panel switches it on again.
    ZhuJue::NextYear();
    talk::choose("提醒…");
    // A reminder that is already off is no longer offered here, which leaves three answers instead
    // of four.
    EXPECT_THAT(talk::choices(), ElementsAre("不再提醒差事", "打开设置", "算了"));
    talk::choose("打开设置");
    // Opening the settings must end the conversation, or it would still be running behind the
    // panel.
    EXPECT_FALSE(conversations().isActive());
    GameOption& panel = *findScreen<GameOption>();
    panel.AxingdongliClick();
    EXPECT_EQ(reminders(), std::pair(true, true));
    panel.close();

    ZhuJue::NextYear();
    EXPECT_THAT(talk::listen().toStdString(), HasSubstr("行动力"));
    talk::choose("进入下一年");
    EXPECT_TRUE(ZhuJue::isTurningYear());
}

TEST_F(YearTurn, ThePauseIgnoresASecondPressAndOutlastsThePage)
{
    beginLife({.age = 16});
    // With no action points left there is nothing to warn about, so NextYear goes straight into
    // the pause.
    hero()->f_xingdongli = 0;
    ZhuJue::NextYear();
    // Neither repeated call may start a second turn: the age below must be 17, not 18 or 19.
    ZhuJue::NextYear();
    ZhuJue::ToNextYear();
    findScreen<ZhuJuePage>()->showXingNang();
    EXPECT_TRUE(GamePage::isShowingZhuJue());

    // The page is gone before the pause ends, so the turn must not depend on it to finish.
    findScreen<ZhuJuePage>()->close();
    Clock::advance(5);
    EXPECT_EQ(hero()->f_old, 17);
    EXPECT_EQ(hero()->f_xingdongli, hero()->f_maxxingdongli);
}

TEST_F(YearTurn, AChildAnswersQuestionsAndLeavesForASectAtThirteen)
{
    beginLife({.age = 12, .sect = MenPai::江湖, .rank = DiWei::记名弟子});
    // The sex decides one of the refusals below: 玄女斋 takes women alone.
    hero()->f_sex = Sex::男;
    passYear();
    // These answers cost 15 侠义值, which is why 真武教 turns the hero away a year later.
    talk::choose("旧剑");
    talk::choose("背后");
    talk::choose("管不了我");
    talk::listen();
    EXPECT_EQ(talk::results(),
              "你感到一股暖意自丹田而生\n身法 +15\n侠义值 -15\n武学修为 +5\n刀剑精通 +5\n武学经验 +500");

    ZhuJue::NextYear2();
    // Each refusal says why, in our world's name of the sect.
    for (const auto& [refusing, why] : {std::pair{"真武教", "加入真武教要求侠义值>=0"},
                                        {"长生门", "加入长生门要求名声>=30"},
                                        {"玄女斋", "玄女斋只收女弟子"}}) {
        // A refusal leaves the choice open, so the loop can ask the next sect without starting the
        // year again.
        talk::choose(refusing);
        const QString said = talk::listen();
        EXPECT_TRUE(said.contains("进不去") && said.contains(why)) << refusing;
    }
    talk::choose("菩提门");
    talk::choose("就拜入");
    talk::listen();
    Clock::advance(1);

    EXPECT_EQ(hero()->f_old, 14);
    EXPECT_EQ(hero()->f_menpai, MenPai::少林寺);
    // Chivalry was below zero when 真武教 refused, so joining must have brought it back to 0.
    EXPECT_EQ(hero()->f_xiayi, 0);
    EXPECT_EQ(hero()->f_qianfa, "putimen");
    EXPECT_EQ(M_XingNang::GetEntity("基础拳套")->f_juesename, heroKey);
    EXPECT_TRUE(findStack(heroKey, ZhuJue::manualsOfRank().at(0)->f_name));
    // The quest's limit counts years from the present age, so age plus limit must land on the
    // coming of age.
    EXPECT_TRUE(M_RenWu::FindEntity([](const M_RenWu& quest) {
        return quest.f_questtype == QuestType::主线_正01 && hero()->f_old + quest.f_qixian == Age::comingOfAge;
    }));
}

TEST_F(YearTurn, AGoodDeedAndABadOneCancelOut)
{
    beginLife();
    StartQuestion::Start();
    // 正 and 邪 offset each other, so the report has no chivalry line, and the money from the
    // answers appears as one sum.
    for (const char* answer : {"正", "邪", "钱", "钱", "发呆"})
        StartQuestion::Select(answer);
    StartQuestion::End();
    EXPECT_EQ(talk::results(), "你感到一股暖意自丹田而生\n获得了 1贯0文\n武学经验 +500");
}

TEST_F(YearTurn, TheChainGoesFromPromotionThroughPenaltyAndRumoursToTheOffer)
{
    beginLife({.age = 25});
    // The contribution earns the promotion and the negative chivalry brings on the penalty, so
    // both steps of the chain have something to do.
    hero()->f_gongxian = 350;
    hero()->f_xiayi = -41;
    const int gold = hero()->f_gold;

    ZhuJue::NextYearDialogue(ZhuJue::PromotionStep);
    EXPECT_TRUE(talk::listen().contains("每年的俸禄会增加到300文"));
    EXPECT_EQ(hero()->f_diwei, DiWei::入室弟子);
    talk::choose("甘愿领罚");
    // Accepting the penalty adds 60: -41 + 60 = 19.
    EXPECT_EQ(hero()->f_xiayi, 19);
    // The chain waits behind this window; the sect's duty is offered once it is dismissed.
    findScreen<JiYaoWindow>()->dismiss();
    EXPECT_EQ(conversations().title(), "MenPaiRenWu");
    talk::leave();

    // Exactly 300 more is the pay of the new rank, so promotion has to come before the salary.
    EXPECT_EQ(hero()->f_gold, gold + 300);
    EXPECT_TRUE(M_RenWu::FindEntity([](const M_RenWu& quest) { return quest.f_missiontype == MissionType::门派任务; }));
    // The duty just handed out is still undone, so the next year opens with the talk about that.
    ZhuJue::NextYear2();
    EXPECT_EQ(conversations().title(), "NoComplete");
    talk::listen();
    EXPECT_TRUE(ZhuJue::isTurningYear());
}

TEST_F(YearTurn, ADueChapterThatNobodyAnswersDoesNotStallTheChain)
{
    beginLife({.age = 16});
    addQuestRow(MissionType::主线任务);
    // One quest has no target and the other names a target that no conversation answers; the chain
    // must pass both and reach the sect's duty.
    addQuestRow(MissionType::主线任务)->f_missiontarget = "无人应答";
    ZhuJue::NextYearDialogue(ZhuJue::EventStep);
    EXPECT_EQ(conversations().title(), "MenPaiRenWu");
}

TEST_F(YearTurn, ALifeEndsAtItsSpanEvenIfAnInjuryCutThatShort)
{
    beginLife({.age = 60});
    // The hero is already past his span, so a check for an age equal to it would never end this
    // life.
    hero()->f_maxold = 58;
    M_Ads::ForEachEntity([](M_Ads& advert) { advert.f_value = advert.f_max; });
    passYear();
    EXPECT_EQ(conversations().title(), "GameOver");
    talk::listen();
    EXPECT_TRUE(option()->f_isgameover);
}

TEST_F(YearTurn, ButtonsOpenWithAge)
{
    beginLife({.age = 13});
    auto* page = findScreen<ZhuJuePage>();
    // The first pair fixes the element type of the list, and the braces after it convert to that
    // type.
    for (const auto& [button, answer] : {std::pair(&ZhuJuePage::showWuGong, "14岁后解锁"),
                                         {&ZhuJuePage::showMenPai, "15岁后解锁"},
                                         {&ZhuJuePage::showJiangHu, "20岁后解锁"}}) {
        (page->*button)();
        EXPECT_EQ(talk::results(), answer);
    }
    // For this protagonist no lock may remain, although the hero is still 13.
    option()->f_zhujue = GameZhuJue::白湘;
    EXPECT_FALSE(page->locks().values().contains(true));
}

} // namespace
} // namespace liunian
