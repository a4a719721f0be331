// The duties that only one sect hands out, played through their conversations and fights.

#include "battle/ScenesParam.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "encounters/cast.h"
#include "engine/ConversationRunner.h"
#include "engine/rich_text.h"
#include "life/ZhuJue.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "life/sects.h"
#include "life/world_update.h"
#include "quests/sect/SectQuestTest.h"
#include "quests/sect/duty_cast.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"
#include "year/year.h"

namespace liunian {
namespace {

using enum QuestType;

// Steps shared by the duties of a single sect. A typical test creates the duty in the steward's
// name, plays it to a paid report, then accepts it again and loses the fight. target() and
// journal() read the quest's row on each call, so they work just while a duty is open, and keys
// needed after its end are copied beforehand. After a reload, characters to be talked to are
// looked up again by key.
class SpecialDuties : public SectQuestTest {
protected:
    static void accept(QuestType type) { GameQuest::CreateQuest({type, heroSteward()}); }

    // Talks to someone, takes the choice that starts the fight, and plays it out.
    static void fight(const Row<M_Npc>& npc, const QString& choice, bool isWin)
    {
        GameDialogue::TalkTo(npc);
        talk::choose(choice);
        // Returns with the conversation after the fight still open, so the caller can check its
        // step and speaker before listening to the end.
        isWin ? fights::win() : fights::lose();
    }

    // Quits first, since no step may depend on what is only in memory.
    static void expectReportToPay(int contribution)
    {
        quitAndContinue();
        // Taken after the reload, from the hero's row as it was saved.
        const int before = hero()->f_gongxian;
        GameDialogue::TalkTo(heroSteward());
        talk::choose("门派任务");
        talk::choose("幸不辱命");
        EXPECT_EQ(hero()->f_gongxian, before + contribution);
        EXPECT_TRUE(talk::results().contains("点门派贡献\n获得了「")) << "an art item comes with it";
        EXPECT_FALSE(quest());
    }

    // A lost fight shows its step, then leaves nothing of the duty behind, and costs nothing at the year's turn.
    static void expectLossToEndIt(int shownStep, int characters)
    {
        // Has to come before listen(), which plays the closing conversation out. The step differs
        // from duty to duty, from 3 to 6, so the caller passes it.
        EXPECT_EQ(GameDialogue::variable("mission_step"), shownStep);
        talk::listen();
        EXPECT_FALSE(quest());
        EXPECT_EQ(M_Npc::CountEntities(), characters);
        // Taken after the loss, so the comparison covers the turn of the year alone.
        const int contribution = hero()->f_gongxian;
        // False means that no duty lapsed; with an open duty the same call returns true.
        EXPECT_FALSE(GameQuest::nextYear());
        EXPECT_EQ(hero()->f_gongxian, contribution);
    }
};

TEST_F(SpecialDuties, TheTempleCoachesTheYoungMenOfAClient)
{
    beginLife({.sect = MenPai::少林寺});
    const int characters = M_Npc::CountEntities();
    QSet<QString> clients;
    // The client is drawn anew each time, so the duty is accepted and dropped repeatedly to see
    // both possible clients.
    for (int drawn = 0; drawn < 20; ++drawn) {
        accept(门派_少林_指导武功);
        const Row<M_Npc> client = target();
        EXPECT_EQ(client->f_sex, Sex::男);
        EXPECT_EQ(client->f_type, JueSeType::任务NPC橙);
        // Name, area and sect are joined into one string, so a client with the right name in the
        // wrong town would show up as an extra member of the set.
        clients << client->f_ming + client->f_area + enumName(client->f_menpai);
        send("结束门派任务");
        EXPECT_EQ(M_Npc::CountEntities(), characters) << "the copy goes, with its arts";
    }
    EXPECT_EQ(clients, (QSet<QString>{"捕头ly_lsm六扇门", "镖头gs_cfbj长风镖局"}));

    accept(门派_少林_指导武功);
    // Kept to prove after the report that the client's row is gone, when target() can no longer be
    // asked.
    const QString client = target()->f_name;
    EXPECT_TRUE(journal().startsWith("前往"));
    quitAndContinue();
    fight(target(), "下场指点", true);
    // Step 10 belongs to the conversation after the deciding win; duties with several stages show
    // lower steps after the earlier ones.
    EXPECT_EQ(GameDialogue::variable("mission_step"), 10);
    talk::listen();
    EXPECT_TRUE(target()->f_isescape);
    EXPECT_TRUE(journal().endsWith("的年轻弟子，向" + fullName(heroSteward()) + "报告任务。"));
    expectReportToPay(120);
    EXPECT_FALSE(M_Npc::GetEntity(client));
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    // Accepting again in the same life also shows that the paid duty left nothing that blocks the
    // next one.
    accept(门派_少林_指导武功);
    fight(target(), "下场指点", false);
    expectLossToEndIt(3, characters);
}

TEST_F(SpecialDuties, TheSutrasAreTrackedByTwoCluesToAThief)
{
    beginLife({.age = 15, .sect = MenPai::少林寺});
    // Locked by hand before the duty is created, because the witness's place is drawn at that
    // moment and has to avoid shut districts.
    M_Area::GetEntity("sss_zl")->f_islock = true;
    const int characters = M_Npc::CountEntities();
    accept(门派_少林_追查盗经贼);
    // The clues have fixed keys and are met in order: the traces can be examined at once, while
    // the witness stays hidden until they have been.
    const Row<M_Npc> traces = M_Npc::GetEntity("diaochaid1");
    const Row<M_Npc> witness = M_Npc::GetEntity("diaochaid2");
    EXPECT_EQ(traces->f_area, "sss_cjg");
    EXPECT_EQ(traces->f_touxiang, "DiaoCha");
    EXPECT_TRUE(witness->f_isescape);
    const Row<M_Area> lookout = M_Area::GetEntity(witness->f_area);
    EXPECT_EQ(lookout->f_didian, DiDian::普陀山);
    EXPECT_FALSE(lookout->f_islock) << "not a district that opens only at twenty";
    EXPECT_EQ(fullName(target()), "盗经贼");

    // The thief's row exists from the start, so talking to him early must lead to some other
    // conversation than the recovery of the sutras.
    GameDialogue::TalkTo(target());
    EXPECT_NE(conversations().title(), "XunHuiJingShu") << "the thief has not been traced yet";
    GameDialogue::TalkTo(traces);
    EXPECT_TRUE(talk::listen().contains(lookout->f_chnname));
    EXPECT_TRUE(traces->f_isescape);
    EXPECT_FALSE(witness->f_isescape);
    EXPECT_EQ(journal(), "前往" + lookout->f_chnname + "继续调查失窃线索。");

    quitAndContinue();
    // The city is read from the thief's own row, so the witness's words and the journal are both
    // held against where he really is.
    const QString city = enumName(M_Area::GetEntity(target()->f_area)->f_didian);
    GameDialogue::TalkTo(M_Npc::GetEntity("diaochaid2"));
    EXPECT_TRUE(talk::listen().contains(city));
    EXPECT_EQ(journal(), "前往" + city + "寻找盗经贼，找回经书。");
    EXPECT_TRUE(QStringList({"京师", "成都", "扬州"}).contains(city));

    // The first string parameter holds the key of the thief's companion, who has a row of his own
    // and must disappear with the duty too.
    const Row<M_Npc> master = M_Npc::GetEntity(quest()->f_strparam1);
    EXPECT_EQ(master->f_ming, "高手");
    fight(target(), "夺回经书", true);
    EXPECT_EQ(GameDialogue::Npc(), target()) << "the thief is shown after a win";
    talk::listen();
    expectReportToPay(300);
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    accept(门派_少林_追查盗经贼);
    // The two messages stand in for the talks with the traces and the witness, which were played
    // in full above.
    send("少林经书调查1");
    send("少林经书调查2");
    // Copied before the fight, since a loss removes the quest's row and the key could not be read
    // from it afterwards.
    const QString masterKey = quest()->f_strparam1;
    fight(target(), "夺回经书", false);
    EXPECT_EQ(GameDialogue::Npc()->f_name, masterKey) << "the master is shown after a loss";
    expectLossToEndIt(4, characters);
}

TEST_F(SpecialDuties, ABullyAndHisThugsAreTaughtALessonFromTheInn)
{
    beginLife({.sect = MenPai::丐帮});
    const int characters = M_Npc::CountEntities();
    accept(门派_丐帮_惩治恶霸);
    const Row<M_Npc> bully = M_Npc::GetEntity("ebaid");
    EXPECT_TRUE(QStringList({"dl_lmkz", "gs_ylkz", "ly_hlkz"}).contains(target()->f_area));
    // Without an area the bully cannot be met on the map; the way to him is through the disciple
    // at the inn.
    EXPECT_TRUE(bully->f_area.isEmpty());
    // The bully's given name is itself a key into M_Ming, and the row it names must have the same
    // sex as the target.
    EXPECT_EQ(M_Ming::GetEntity(bully->f_ming)->f_sex, target()->f_sex);
    EXPECT_TRUE(journal().contains("客栈帮助帮中弟子教训恶霸" + fullName(bully)));

    // The form of address is worked out at each talk: changing the hero's sex between two talks is
    // enough to change it.
    hero()->f_sex = Sex::女;
    GameDialogue::TalkTo(target());
    EXPECT_EQ(GameDialogue::variable("chenghu"), "大姐头");
    hero()->f_sex = Sex::男;
    GameDialogue::TalkTo(target());
    EXPECT_EQ(GameDialogue::variable("chenghu"), hero()->f_xing + "大哥");
    talk::choose("上楼找他");
    fights::win();
    // The disciple was talked to, but the bully is the one who speaks after the win.
    EXPECT_EQ(GameDialogue::Npc(), bully);
    talk::listen();
    // This thug is a character of the world who fights for the duty, so he must survive its end,
    // unlike the people made for it.
    EXPECT_TRUE(M_Npc::GetEntity("姑苏恶霸1")) << "the thugs are hired, not made";
    expectReportToPay(120);
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    accept(门派_丐帮_惩治恶霸);
    fight(target(), "上楼找他", false);
    EXPECT_EQ(GameDialogue::Npc()->f_name, "ebaid");
    expectLossToEndIt(3, characters);
}

TEST_F(SpecialDuties, TheConvoyIsFollowedAlongItsRoadAndRobbed)
{
    beginLife({.sect = MenPai::丐帮});
    const int characters = M_Npc::CountEntities();
    accept(门派_丐帮_劫富济贫);
    const Row<M_Npc> first = M_Npc::GetEntity("jfjpdiziid1");
    const Row<M_Npc> wounded = M_Npc::GetEntity("jfjpdiziid2");
    // Of the three people on the road one can be met at a time: each talk hides the person who
    // spoke and brings out the next.
    EXPECT_FALSE(first->f_isescape);
    EXPECT_TRUE(wounded->f_isescape);
    EXPECT_TRUE(target()->f_isescape);
    EXPECT_EQ(fullName(target()), "大内高手");
    // Both place names are read before the chase begins, so that each clue can be compared with
    // where the next person really stands.
    const QString second = enumName(M_Area::GetEntity(wounded->f_area)->f_didian);
    const QString third = enumName(M_Area::GetEntity(target()->f_area)->f_didian);

    GameDialogue::TalkTo(first);
    // The variable is checked while the conversation is open, and the journal after it has been
    // heard, because hearing it moves the duty on.
    EXPECT_EQ(GameDialogue::variable("pos1"), second);
    talk::listen();
    EXPECT_EQ(journal(), "继续前往" + second + "追赶阉党押运的金银财宝。");
    EXPECT_TRUE(first->f_isescape);
    EXPECT_FALSE(wounded->f_isescape);

    quitAndContinue();
    GameDialogue::TalkTo(M_Npc::GetEntity("jfjpdiziid2"));
    EXPECT_EQ(GameDialogue::variable("pos2"), third);
    talk::listen();
    EXPECT_EQ(journal(), "前往" + third + "将阉党押运的金银财宝劫走。");
    // The convoy's guard comes out after the second clue, not before, so the robbery cannot be
    // started early.
    EXPECT_FALSE(target()->f_isescape);

    fight(target(), "动手劫车", true);
    EXPECT_EQ(GameDialogue::Npc(), target());
    talk::listen();
    expectReportToPay(300);
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    accept(门派_丐帮_劫富济贫);
    // Both clues are given by message, which brings the guard out without the two talks.
    send("劫富济贫跟踪1");
    send("劫富济贫跟踪2");
    fight(target(), "动手劫车", false);
    expectLossToEndIt(4, characters);
}

TEST_F(SpecialDuties, ASisterOfTheTombIsHelpedPastHerBlockAlone)
{
    beginLife({.age = 15, .sect = MenPai::古墓派});
    // The retreat is shut by hand; twelve draws then have to keep away from it.
    M_Area::GetEntity("hsrm_hbs")->f_islock = true;
    const int characters = M_Npc::CountEntities();
    for (int drawn = 0; drawn < 12; ++drawn) {
        accept(门派_古墓_同修共进);
        EXPECT_EQ(target()->f_sex, Sex::女);
        EXPECT_NE(target()->f_area, "hsrm_hbs") << "that retreat opens only at twenty";
        // The sister's place is drawn, so the expected text is built from her row instead of being
        // written out.
        EXPECT_TRUE(journal().contains(placeAndDistrict(M_Area::GetEntity(target()->f_area))));
        send("结束门派任务");
    }
    accept(门派_古墓_同修共进);
    // The quit lies between accepting and the fight, so the sister must be found again from the
    // saved duty.
    quitAndContinue();
    fight(target(), "与她过招", true);
    EXPECT_EQ(GameDialogue::variable("mission_step"), 10);
    talk::listen();
    expectReportToPay(120);

    accept(门派_古墓_同修共进);
    fight(target(), "与她过招", false);
    expectLossToEndIt(3, characters);
}

TEST_F(SpecialDuties, TwoWomenPointToTheFlowerThiefAndASisterBaitsHim)
{
    beginLife({.sect = MenPai::古墓派});
    const int characters = M_Npc::CountEntities();
    for (int drawn = 0; drawn < 10; ++drawn) {
        accept(门派_古墓_诛杀淫贼);
        // The keys of the two women are kept in the quest's row, because they are ordinary
        // characters chosen from the world and have no fixed keys.
        const Row<M_Npc> first = M_Npc::GetEntity(quest()->f_strparam1);
        const Row<M_Npc> second = M_Npc::GetEntity(quest()->f_strparam2);
        EXPECT_NE(first, second);
        for (const Row<M_Npc>& woman : {first, second}) {
            EXPECT_EQ(woman->f_sex, Sex::女);
            EXPECT_EQ(woman->f_type, JueSeType::普通);
            EXPECT_NE(woman->f_menpai, MenPai::古墓派);
            // Besides being outside the hero's sect, both women must rank below elder and stand in
            // an area that exists, or the hero could not go and ask them.
            EXPECT_LT(woman->f_diwei, DiWei::长老);
            EXPECT_TRUE(M_Area::GetEntity(woman->f_area));
        }
        const Row<M_Area> hideout = M_Area::GetEntity(target()->f_area);
        EXPECT_TRUE(QList({DiDian::京师, DiDian::成都, DiDian::扬州}).contains(hideout->f_didian));
        // The thief's hideout has to be a place with no default character.
        EXPECT_TRUE(hideout->f_defaultnpc.isEmpty());
        EXPECT_TRUE(target()->f_gongli >= 20000 && target()->f_gongli <= 30000) << target()->f_gongli;
        EXPECT_TRUE(target()->f_isescape);
        send("结束门派任务");
        EXPECT_EQ(M_Npc::CountEntities(), characters);
        EXPECT_TRUE(M_Npc::GetEntity(first->f_name)) << "the women are the world's, not the duty's";
    }

    accept(门派_古墓_诛杀淫贼);
    const Row<M_Npc> first = M_Npc::GetEntity(quest()->f_strparam1);
    const Row<M_Npc> second = M_Npc::GetEntity(quest()->f_strparam2);
    // The sister is made together with the duty but stays hidden until the plan is agreed on.
    const Row<M_Npc> sister = M_Npc::GetEntity("采花古墓弟子ID");
    const QString city = enumName(M_Area::GetEntity(target()->f_area)->f_didian);
    const QString district = M_Area::GetEntity(target()->f_area)->f_chnname;
    EXPECT_TRUE(sister->f_isescape);
    EXPECT_EQ(GameQuest::CheckNPC(first).variables.value("mission1"), "诛灭淫贼");
    // The second woman is asked first, since the two may be asked in either order.
    GameDialogue::TalkTo(second);
    talk::choose("诛灭淫贼");
    talk::listen();
    // One answer moves the duty to step 2; the city is named after the other woman has been asked
    // as well.
    EXPECT_EQ(quest()->f_step, 2);
    EXPECT_FALSE(GameQuest::CheckNPC(second).variables.contains("mission1")) << "she has been asked";

    quitAndContinue();
    GameDialogue::TalkTo(M_Npc::GetEntity(quest()->f_strparam1));
    talk::choose("诛灭淫贼");
    EXPECT_TRUE(talk::listen().contains(city));
    EXPECT_EQ(journal(), "前往" + city + "找出采花大盗，将其消灭。");

    // Picks another of the three cities: Chengdu when the thief is in the capital, otherwise the
    // capital.
    const QString elsewhere = city == "京师" ? "成都" : "京师";
    GameQuest::ReceiveMsg(QuestMsg("进入地图", elsewhere));
    EXPECT_FALSE(conversations().isActive());
    GameQuest::ReceiveMsg(QuestMsg("进入地图", city));
    EXPECT_EQ(conversations().title(), "ZhuShaYinZei");
    // Arriving in the right city opens the conversation without a talk, and the sister speaks
    // although she is still hidden on the map.
    EXPECT_EQ(GameDialogue::Npc()->f_name, "采花古墓弟子ID");
    EXPECT_EQ(GameDialogue::variable("targetpos"), district);
    talk::choose("就这么办");
    talk::listen();
    EXPECT_FALSE(M_Npc::GetEntity("采花古墓弟子ID")->f_isescape);
    EXPECT_EQ(journal(), "设计在" + district + "引出采花大盗。");

    quitAndContinue();
    GameDialogue::TalkTo(M_Npc::GetEntity("采花古墓弟子ID"));
    // The talk is started with the sister, but the thief answers, so the fight is entered through
    // her and not through him.
    EXPECT_EQ(GameDialogue::Npc(), target()) << "the thief she has drawn out";
    talk::choose("与师姐合击");
    fights::win();
    EXPECT_EQ(GameDialogue::variable("mission_step"), 10);
    EXPECT_EQ(GameDialogue::Npc()->f_name, "采花古墓弟子ID");
    talk::listen();
    EXPECT_TRUE(M_Npc::GetEntity("采花古墓弟子ID")->f_isescape);
    expectReportToPay(300);
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    accept(门派_古墓_诛杀淫贼);
    send("采花大盗调查1");
    // The message names no woman, so none is marked as asked, and yet the next message still moves
    // the duty on.
    EXPECT_EQ(quest()->f_intparam1, 0) << "asked of nobody";
    send("采花大盗调查2");
    send("采花大盗设计");
    // The loss removes the thief's row along with the quest, so his key is copied while target()
    // still works.
    const QString thief = target()->f_name;
    fight(M_Npc::GetEntity("采花古墓弟子ID"), "与师姐合击", false);
    EXPECT_EQ(GameDialogue::Npc()->f_name, thief);
    expectLossToEndIt(5, characters);
}

TEST_F(SpecialDuties, TheCultsEnemySwallowsThePillOrDiesForIt)
{
    beginLife({.sect = MenPai::日月神教});
    const int characters = M_Npc::CountEntities();
    // Whether the enemy yields or dies is decided by chance at the win; thirty wins have to show
    // both outcomes.
    QSet<bool> outcomes;
    for (int drawn = 0; drawn < 30; ++drawn) {
        accept(门派_日月_控制敌人);
        const Row<M_Npc> enemy = target();
        const Row<M_Area> ground = M_Area::GetEntity(enemy->f_area);
        EXPECT_FALSE(ground->f_islock);
        EXPECT_TRUE(ground->f_defaultnpc.isEmpty());
        EXPECT_FALSE(ground->f_didian == DiDian::牛家村 || ground->f_didian == DiDian::酆都);
        EXPECT_NE(enemy->f_menpai, MenPai::日月神教);
        // Both bounds are exclusive here, while the bands of the stronger foes in the longer
        // duties include their ends.
        EXPECT_TRUE(enemy->f_gongli > 5000 && enemy->f_gongli < 10000) << enemy->f_gongli;
        EXPECT_FALSE(enemy->f_isescape);
        const QString name = fullName(enemy);
        // Each fight costs a point of effort, so it is refilled in every round; thirty fights in a
        // row would use up the hero's own points.
        hero()->f_xingdongli = 1;
        fight(enemy, "逼他服药", true);
        // Read before listening, because the journal and the closing words both have to agree with
        // this outcome.
        const bool isKilled = GameDialogue::variable("iskill").toBool();
        outcomes << isKilled;
        // The journal already tells the outcome at this moment: the win itself writes it, not the
        // conversation that follows.
        EXPECT_EQ(journal(), (isKilled ? name + "宁死不从，现已伏诛" : "已让" + name + "服下鬼王幻神丹") + "，向" +
                                 fullName(heroSteward()) + "报告任务。");
        EXPECT_TRUE(talk::listen().contains(name));
        EXPECT_TRUE(enemy->f_isescape);
        send("结束门派任务");
    }
    EXPECT_EQ(outcomes, (QSet<bool>{true, false}));
    EXPECT_EQ(M_Npc::CountEntities(), characters);
    // Two points cover the two fights still to come, one won and one lost.
    hero()->f_xingdongli = 2;

    accept(门派_日月_控制敌人);
    quitAndContinue();
    GameDialogue::TalkTo(target());
    EXPECT_EQ(conversations().title(), "KongZhiDiRen");
    talk::choose("逼他服药");
    fights::win();
    EXPECT_EQ(GameDialogue::variable("mission_step"), 10);
    talk::listen();
    expectReportToPay(120);
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    accept(门派_日月_控制敌人);
    // The name is taken beforehand, since the enemy's row goes with the lost duty while the
    // closing conversation still has to name him.
    const QString name = fullName(target());
    fight(target(), "逼他服药", false);
    EXPECT_EQ(GameDialogue::variable("targetname"), name);
    expectLossToEndIt(3, characters);
}

TEST_F(SpecialDuties, ACavesTributeIsTakenBackFromTheRobbers)
{
    beginLife({.sect = MenPai::逍遥派});
    const int characters = M_Npc::CountEntities();
    QMap<QString, int> caves;
    for (int drawn = 0; drawn < 120; ++drawn) {
        const QString speech =
            GameQuest::CreateQuest({门派_逍遥_追回贡品, heroSteward()}).variables.value("menpaimissiondesc").toString();
        const Row<M_Npc> robber = M_Npc::GetEntity(quest()->f_strparam1);
        EXPECT_NE(target()->f_menpai, MenPai::逍遥派);
        EXPECT_EQ(robber->f_sex, Sex::男);
        EXPECT_TRUE(robber->f_gongli > 5000 && robber->f_gongli < 10000) << robber->f_gongli;
        EXPECT_TRUE(robber->f_isescape);
        // The cave's name is whatever stands before the first 今年 in the steward's speech, and the
        // map counts how often each one comes up.
        caves[speech.section("今年", 0, 0)] += 1;
        send("结束门派任务");
    }
    EXPECT_EQ(caves.size(), 11);
    // Twelve entries share 120 draws, so a single entry averages 10; the cave listed twice should
    // come to about 20 and must at least exceed 10.
    EXPECT_GT(caves.value("云霄洞"), 120 / 12) << "it stands twice";
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    accept(门派_逍遥_追回贡品);
    const Row<M_Npc> master = target();
    const Row<M_Npc> robber = M_Npc::GetEntity(quest()->f_strparam1);
    EXPECT_EQ(master->f_ming, "洞主");
    EXPECT_EQ(fullName(robber), "劫匪");
    // The robber has a row from the start but is hidden, so talking to him must not open the
    // duty's conversation until the master has spoken.
    GameDialogue::TalkTo(robber);
    EXPECT_NE(conversations().title(), "ZhuiHuiGongPin") << "the robbers have not been heard of yet";
    // The unrelated conversation is left before the reload and the next talk, so that it cannot be
    // mistaken for the duty's own.
    talk::leave();
    quitAndContinue();
    GameDialogue::TalkTo(target());
    // The robber is reached through the reloaded quest's parameter, not through the row fetched
    // before the quit.
    const Row<M_Area> haunt = M_Area::GetEntity(M_Npc::GetEntity(quest()->f_strparam1)->f_area);
    const QString where = enumName(haunt->f_didian) + haunt->f_chnname;
    EXPECT_TRUE(talk::listen().contains(where));
    EXPECT_EQ(journal(), "贡品被" + enumName(haunt->f_didian) + "一带的劫匪抢走了，前往" + where + "夺回贡品。");
    // The master leaves as the robber appears, so the duty has one person to visit at a time.
    EXPECT_TRUE(target()->f_isescape);
    EXPECT_FALSE(M_Npc::GetEntity(quest()->f_strparam1)->f_isescape);
    GameDialogue::TalkTo(target());
    EXPECT_NE(conversations().title(), "ZhuiHuiGongPin") << "the master has told what he knows";
    talk::leave();

    quitAndContinue();
    GameDialogue::TalkTo(M_Npc::GetEntity(quest()->f_strparam1));
    talk::choose("夺回贡品");
    // The opponent is read from the battle itself, because the quest's target is still the master
    // while the robber is the one to be fought.
    EXPECT_EQ(fullName(ScenesParam::battleInfo()->npc), "劫匪") << "not the master";
    fights::win();
    EXPECT_EQ(GameDialogue::variable("mission_step"), 10);
    talk::listen();
    EXPECT_TRUE(M_Npc::GetEntity(quest()->f_strparam1)->f_isescape);
    EXPECT_EQ(journal(), "已顺利夺回贡品，向" + fullName(heroSteward()) + "报告任务。");
    expectReportToPay(120);
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    accept(门派_逍遥_追回贡品);
    // The message replaces the talk with the master and brings the robber out.
    send("追回贡品信息");
    fight(M_Npc::GetEntity(quest()->f_strparam1), "夺回贡品", false);
    expectLossToEndIt(3, characters);
}

TEST_F(SpecialDuties, AFlowerIsTakenForASeniorsNewPoison)
{
    beginLife({.sect = MenPai::五毒教});
    const int characters = M_Npc::CountEntities();
    for (int drawn = 0; drawn < 10; ++drawn) {
        accept(门派_五毒_研制毒药);
        const Row<M_Npc> senior = target();
        // Just the holder of the flower is made for the duty. The senior is an existing member of
        // the sect, so the count of characters must return to its start while the senior stays.
        const Row<M_Npc> holder = M_Npc::GetEntity(quest()->f_strparam1);
        EXPECT_EQ(senior->f_menpai, MenPai::五毒教);
        EXPECT_TRUE(senior->f_diwei >= DiWei::嫡传弟子 && senior->f_diwei <= DiWei::护法);
        EXPECT_EQ(senior->f_type, JueSeType::普通);
        const Row<M_Area> ground = M_Area::GetEntity(holder->f_area);
        EXPECT_FALSE(ground->f_didian == DiDian::牛家村 || ground->f_didian == DiDian::百花谷);
        EXPECT_TRUE(ground->f_defaultnpc.isEmpty());
        EXPECT_TRUE(holder->f_gongli > 5000 && holder->f_gongli < 10000) << holder->f_gongli;
        EXPECT_TRUE(holder->f_isescape);
        // The second string parameter holds the flower's name itself, which the journal and the
        // conversation then repeat.
        EXPECT_TRUE(QStringList({"滴水观音", "虞美人", "一品红", "曼珠沙华"}).contains(quest()->f_strparam2));
        send("结束门派任务");
        EXPECT_TRUE(M_Npc::GetEntity(senior->f_name)) << "the senior is the sect's, not the duty's";
    }
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    accept(门派_五毒_研制毒药);
    const Row<M_Npc> senior = target();
    const QString flower = quest()->f_strparam2;
    // The steward has nothing to offer while the duty is unfinished; the entry belongs to the
    // senior at this point.
    EXPECT_FALSE(GameQuest::CheckNPC(heroSteward()).variables.contains("mission1"));
    GameDialogue::TalkTo(senior);
    talk::choose("研制毒药");
    const Row<M_Npc> holder = M_Npc::GetEntity(quest()->f_strparam1);
    EXPECT_TRUE(talk::listen().contains(fullName(holder)));
    // Hearing the senior out does not close the conversation here, so it is left explicitly.
    talk::leave();
    const QString where = placeAndDistrict(M_Area::GetEntity(holder->f_area));
    EXPECT_EQ(journal(), "前往" + where + "夺取" + flower + "。");
    EXPECT_FALSE(holder->f_isescape);
    EXPECT_FALSE(GameQuest::CheckNPC(senior).variables.contains("mission1")) << "nothing to say until the flower";

    quitAndContinue();
    fight(M_Npc::GetEntity(quest()->f_strparam1), "动手夺花", true);
    // The conversation after the win runs at step 4 and hearing it moves the duty to 5, the step
    // the senior's entry then carries.
    EXPECT_EQ(GameDialogue::variable("mission_step"), 4);
    EXPECT_EQ(GameDialogue::variable("itemname"), flower);
    talk::listen();
    EXPECT_EQ(quest()->f_step, 5);
    EXPECT_TRUE(M_Npc::GetEntity(quest()->f_strparam1)->f_isescape);
    EXPECT_TRUE(journal().startsWith("已顺利夺得" + flower + "，返回"));
    EXPECT_EQ(GameQuest::CheckNPC(target()).variables.value("mission_step1"), 5);

    quitAndContinue();
    GameDialogue::TalkTo(target());
    // The flower is not the end of the duty: the senior has to be visited again before the steward
    // accepts the report.
    talk::choose("研制毒药");
    talk::leave();
    EXPECT_EQ(journal(),
              "已帮助" + fullName(target()) + "成功研制出新的毒药，向" + fullName(heroSteward()) + "报告任务。");
    expectReportToPay(120);
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    accept(门派_五毒_研制毒药);
    // Stands in for the first talk with the senior, after which the holder can be fought.
    send("研究毒药信息");
    fight(M_Npc::GetEntity(quest()->f_strparam1), "动手夺花", false);
    expectLossToEndIt(3, characters);
}

TEST_F(SpecialDuties, TwoEldersOfARivalSectAreCarriedOffPastTheirProtector)
{
    beginLife({.sect = MenPai::五毒教});
    const int characters = M_Npc::CountEntities();
    accept(门派_五毒_掳夺活人);
    // The protector is made with the duty and stays hidden; the second elder brings him in, so he
    // is never looked for on the map.
    const Row<M_Npc> protector = target();
    const MenPai rival = protector->f_menpai;
    EXPECT_TRUE(protector->f_gongli >= 28000 && protector->f_gongli <= 34000) << protector->f_gongli;
    EXPECT_TRUE(protector->f_isescape);
    // The raided sect need not be one the hero can join, so its home comes from the raiders' own list.
    const auto* home = std::ranges::find(rivalHomes, rival, &RivalHome::sect);
    ASSERT_NE(home, rivalHomes.end());
    EXPECT_EQ(quest()->f_strparam1, enumName(home->place));
    EXPECT_EQ(journal(), "前往" + quest()->f_strparam1 + "活捉2个" + ToShowString(rival) + "长老回来试验毒性。（0/2）");
    // The elders are not made for the duty: they are the rival sect's own minor characters with
    // this given name, and their number is not fixed.
    const auto elders = M_Npc::FindEntities([&](const M_Npc& npc) {
        return npc.f_menpai == rival && npc.f_type == JueSeType::龙套 && npc.f_ming == "长老";
    });
    // Stops the test here if there are fewer than two, since the second one is indexed below.
    ASSERT_GE(elders.size(), 2u);
    const Row<M_Npc> member =
        M_Npc::FindEntity([&](const M_Npc& npc) { return npc.f_menpai == rival && npc.f_type == JueSeType::普通; });
    // An ordinary member of the same sect must not offer the capture; just the elders do.
    EXPECT_FALSE(GameQuest::CheckNPC(member).variables.contains("mission1"));
    EXPECT_EQ(GameQuest::CheckNPC(elders[0]).variables.value("mission1"), "培植蛊毒");

    GameDialogue::TalkTo(elders[0]);
    talk::choose("培植蛊毒");
    talk::choose("拿下长老");
    fights::win();
    EXPECT_EQ(GameDialogue::variable("mission_step"), 2);
    EXPECT_EQ(GameDialogue::Npc()->f_name, "五毒教弟子1");
    talk::listen();
    // The step shown after the win is 2 and the saved step becomes 3, which means one elder is
    // taken and one is still to come.
    EXPECT_EQ(quest()->f_step, 3);
    EXPECT_TRUE(elders[0]->f_isescape) << "carried off";
    EXPECT_TRUE(journal().endsWith("回来炼毒。（1/2）"));

    quitAndContinue();
    // The second elder is fetched again by key after the reload; the old row serves just to name
    // him.
    const Row<M_Npc> second = M_Npc::GetEntity(elders[1]->f_name);
    GameDialogue::TalkTo(second);
    talk::choose("培植蛊毒");
    // The list itself is not used; the speaker is checked once the choices are up, because the
    // protector takes over the talk that the elder began.
    talk::choices();
    EXPECT_EQ(GameDialogue::Npc(), target()) << "the protector steps in";
    talk::choose("连他一并拿下");
    fights::win();
    EXPECT_EQ(GameDialogue::variable("mission_step"), 10);
    EXPECT_EQ(GameDialogue::Npc(), target());
    talk::listen();
    // Both elders are carried off, though the second fight was fought through the protector.
    EXPECT_TRUE(second->f_isescape);
    EXPECT_EQ(journal(), "已成功抓回2个" + ToShowString(rival) + "长老，向" + fullName(heroSteward()) + "报告任务。");
    expectReportToPay(450);
    EXPECT_EQ(M_Npc::CountEntities(), characters);
    EXPECT_TRUE(M_Npc::GetEntity(elders[0]->f_name)->f_isescape) << "the captured stay captured";

    for (const bool isSecond : {false, true}) {
        // Captured elders stay captured after the duty, so before each round those with this given
        // name are set free again; for others the flag keeps its value.
        M_Npc::ForEachEntity([](M_Npc& npc) { npc.f_isescape = npc.f_isescape && npc.f_ming != "长老"; });
        accept(门派_五毒_掳夺活人);
        const auto sect = target()->f_menpai;
        const Row<M_Npc> elder = M_Npc::FindEntity([&](const M_Npc& npc) {
            return npc.f_menpai == sect && npc.f_type == JueSeType::龙套 && npc.f_ming == "长老";
        });
        // Step 3 is what the first capture leaves behind, so setting it starts the round at the
        // second elder without playing the first fight.
        if (isSecond)
            quest()->f_step = 3;
        GameDialogue::TalkTo(elder);
        talk::choose("培植蛊毒");
        talk::choose(isSecond ? "连他一并拿下" : "拿下长老");
        fights::lose();
        EXPECT_FALSE(elder->f_isescape) << "the elder of a lost fight stays";
        // Both fights lose with the same step, and the elders need no clearing up because they
        // were never made for the duty.
        expectLossToEndIt(4, characters);
    }
}

TEST_F(SpecialDuties, ARevoltOfTheCavesIsScoutedAndPutDown)
{
    beginLife({.sect = MenPai::逍遥派});
    const int characters = M_Npc::CountEntities();
    // Maps the leader's hiding place to the sect his accomplice must come from: at hs_sm it is
    // 华山派. A place that is not listed gives 江湖.
    const QMap<QString, MenPai> helpers{{"gbzd_dm", MenPai::丐帮},
                                        {"zns_sm", MenPai::全真教},
                                        {"hs_sm", MenPai::华山派},
                                        {"wds_jjc", MenPai::武当派},
                                        {"sss_sm", MenPai::少林寺}};
    for (int drawn = 0; drawn < 10; ++drawn) {
        accept(门派_逍遥_镇压叛乱);
        const Row<M_Npc> accomplice = M_Npc::GetEntity(quest()->f_strparam2);
        EXPECT_EQ(accomplice->f_menpai, helpers.value(target()->f_area, MenPai::江湖));
        EXPECT_EQ(accomplice->f_area, target()->f_area);
        EXPECT_TRUE(accomplice->f_gongli >= 28000 && accomplice->f_gongli <= 34000) << accomplice->f_gongli;
        EXPECT_TRUE(target()->f_gongli >= 22000 && target()->f_gongli <= 30000) << target()->f_gongli;
        // Both wait unseen until the scouting is done, so the first person to be met is the
        // disciple.
        EXPECT_TRUE(target()->f_isescape && accomplice->f_isescape);
        send("结束门派任务");
    }
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    accept(门派_逍遥_镇压叛乱);
    const Row<M_Npc> disciple = M_Npc::GetEntity(quest()->f_strparam1);
    EXPECT_EQ(disciple->f_ming, "弟子");
    EXPECT_FALSE(disciple->f_isescape);
    // The town is read from the disciple's row, since he is the one to be caught there.
    const QString town = enumName(M_Area::GetEntity(disciple->f_area)->f_didian);
    GameDialogue::TalkTo(disciple);
    EXPECT_NE(conversations().title(), "ZhenYaPanLuan") << "the town has not been scouted yet";
    talk::leave();
    // Arriving in the town is what opens this stage; the talk just before it must not have moved
    // the duty.
    GameQuest::ReceiveMsg(QuestMsg("进入地图", town));
    EXPECT_EQ(GameDialogue::variable("mission_step"), 1);
    // The sect brother speaks on arrival, and the same brother speaks again after a loss.
    EXPECT_EQ(GameDialogue::Npc()->f_name, "逍遥派弟子1");
    EXPECT_TRUE(talk::listen().contains(disciple->f_xing));
    EXPECT_EQ(quest()->f_step, 2);

    quitAndContinue();
    GameDialogue::TalkTo(M_Npc::GetEntity(quest()->f_strparam1));
    EXPECT_TRUE(talk::listen().contains(fullName(target())));
    talk::choose("拿下此人");
    fights::win();
    EXPECT_EQ(GameDialogue::variable("mission_step"), 3);
    talk::listen();
    // The won fight brings the leader out, but his stage opens at step 5, after the arrival in his
    // district.
    EXPECT_EQ(quest()->f_step, 4);
    EXPECT_TRUE(M_Npc::GetEntity(quest()->f_strparam1)->f_isescape);
    EXPECT_FALSE(target()->f_isescape);
    // The leader can already be met, so this checks that his being visible is not enough to start
    // the last fight.
    GameDialogue::TalkTo(target());
    EXPECT_NE(conversations().title(), "ZhenYaPanLuan") << "not before the brother has found him";
    talk::leave();

    const QString hideout = enumName(M_Area::GetEntity(target()->f_area)->f_didian);
    GameQuest::ReceiveMsg(QuestMsg("进入地图", hideout));
    EXPECT_EQ(GameDialogue::variable("mission_step"), 4);
    talk::listen();
    EXPECT_EQ(quest()->f_step, 5);

    quitAndContinue();
    GameDialogue::TalkTo(target());
    // The accomplice answers in the leader's place, yet the battle below is set up against the
    // leader.
    EXPECT_EQ(GameDialogue::Npc()->f_name, quest()->f_strparam2) << "the accomplice speaks for him";
    talk::choose("一并拿下");
    EXPECT_EQ(fullName(ScenesParam::battleInfo()->npc), fullName(target()));
    fights::win();
    EXPECT_EQ(GameDialogue::variable("mission_step"), 10);
    EXPECT_EQ(GameDialogue::Npc(), target());
    talk::listen();
    EXPECT_EQ(journal(), "成功镇压叛乱，主谋已伏诛，向" + fullName(heroSteward()) + "报告任务。");
    expectReportToPay(450);
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    for (const bool isSecond : {false, true}) {
        accept(门派_逍遥_镇压叛乱);
        // Each round has to arrive at the disciple's district first, since neither fight can begin
        // before the scouting.
        GameQuest::ReceiveMsg(QuestMsg(
            "进入地图", enumName(M_Area::GetEntity(M_Npc::GetEntity(quest()->f_strparam1)->f_area)->f_didian)));
        talk::leave();
        if (isSecond) {
            // The message opens the first fight directly, so the round for the second fight does
            // not repeat the disciple's conversation.
            send("镇压叛乱战斗1开始");
            fights::win();
            talk::leave();
            GameQuest::ReceiveMsg(QuestMsg("进入地图", enumName(M_Area::GetEntity(target()->f_area)->f_didian)));
            talk::leave();
        }
        fight(isSecond ? target() : M_Npc::GetEntity(quest()->f_strparam1), isSecond ? "一并拿下" : "拿下此人", false);
        EXPECT_EQ(GameDialogue::Npc()->f_name, "逍遥派弟子1");
        // Losing to the disciple and losing to the leader end on the same step.
        expectLossToEndIt(6, characters);
    }
}

TEST_F(SpecialDuties, AnElderOfTheCultIsFreedFromHisTwoGuardsAndHisCaptor)
{
    beginLife({.sect = MenPai::日月神教});
    const int characters = M_Npc::CountEntities();
    // Gives the district each rival sect calls home, to check that the guards stand on their own
    // sect's ground.
    const QMap<MenPai, DiDian> homes{{MenPai::丐帮, DiDian::饮马川},
                                     {MenPai::全真教, DiDian::紫霄崖},
                                     {MenPai::华山派, DiDian::九嶷山},
                                     {MenPai::武当派, DiDian::三清山}};
    // The guards and the captor are looked up through the quest's row at each call, so these
    // helpers stay right after a reload and for each new duty.
    const auto guards = [] {
        return std::pair{M_Npc::GetEntity(quest()->f_strparam1), M_Npc::GetEntity(quest()->f_strparam2)};
    };
    const auto captor = [] { return M_Npc::GetEntity(quest()->f_strparam3); };
    const auto postOf = [](const Row<M_Npc>& npc) { return M_Area::GetEntity(npc->f_area); };
    QSet<MenPai> rivals;
    for (int drawn = 0; drawn < 24; ++drawn) {
        accept(门派_日月_营救长老);
        const auto [first, second] = guards();
        rivals << captor()->f_menpai;
        EXPECT_EQ(homes.value(first->f_menpai), postOf(first)->f_didian);
        EXPECT_EQ(postOf(first)->f_didian, postOf(second)->f_didian);
        // The guards share a district but not an area, so there are two separate places to visit,
        // and neither is a default area.
        EXPECT_NE(first->f_area, second->f_area);
        EXPECT_FALSE(postOf(first)->f_isdefault || postOf(second)->f_isdefault);
        EXPECT_EQ(first->f_xing + first->f_ming, ToShowString(captor()->f_menpai) + "高手");
        EXPECT_EQ(first->f_gongli, second->f_gongli) << "one template for both";
        EXPECT_TRUE(first->f_gongli >= 15000 && first->f_gongli <= 25000) << first->f_gongli;
        EXPECT_TRUE(captor()->f_gongli >= 25000 && captor()->f_gongli <= 32000) << captor()->f_gongli;
        // The captor is hidden and has no area either: he is met through the last guard, not on
        // the map.
        EXPECT_TRUE(captor()->f_isescape && captor()->f_area.isEmpty());
        EXPECT_EQ(target()->f_menpai, MenPai::日月神教);
        EXPECT_TRUE(target()->f_diwei == DiWei::长老 || target()->f_diwei == DiWei::护法);
        EXPECT_TRUE(target()->f_isescape);
        EXPECT_EQ(target()->f_type, JueSeType::任务NPC橙);
        send("结束门派任务");
        EXPECT_EQ(M_Npc::CountEntities(), characters) << "the captive, the guards and the captor go, with their arts";
    }
    // Four rivals have homes in the table above, and the draws must have brought up each of them.
    EXPECT_EQ(rivals.size(), 4);

    accept(门派_日月_营救长老);
    const auto [first, second] = guards();
    const QString captive = fullName(target());
    const QString place = enumName(postOf(first)->f_didian);
    EXPECT_EQ(journal(), "前往" + place + "营救失手被擒的" + captive + "长老。");
    // The guard is on the map before the hero has been shown the way, so an early talk has to lead
    // elsewhere.
    GameDialogue::TalkTo(first);
    EXPECT_NE(conversations().title(), "YingJiuZhangLao") << "not before the brother has shown the way";
    talk::leave();
    // Arriving in an unrelated district leaves the duty at its first step.
    GameQuest::ReceiveMsg(QuestMsg("进入地图", "酆都"));
    EXPECT_EQ(quest()->f_step, 1);

    quitAndContinue();
    GameQuest::ReceiveMsg(QuestMsg("进入地图", place));
    EXPECT_EQ(GameDialogue::variable("mission_step"), 1) << "the arrival is told at the step it leaves";
    EXPECT_EQ(GameDialogue::Npc()->f_name, "日月神教弟子1");
    // The text is kept because listening uses the conversation up and two places have to be found
    // in it.
    const QString told = talk::listen();
    EXPECT_TRUE(told.contains(postOf(first)->f_chnname) && told.contains(postOf(second)->f_chnname))
        << told.toStdString();
    EXPECT_EQ(quest()->f_step, 2);
    EXPECT_EQ(journal(), "前往" + place + postOf(first)->f_chnname + "和" + postOf(second)->f_chnname + "营救" +
                             captive + "长老。");
    // The step has moved on to 2, so the same arrival has nothing more to tell.
    GameQuest::ReceiveMsg(QuestMsg("进入地图", place));
    EXPECT_FALSE(conversations().isActive()) << "told once";

    // The second guard is talked to, but the first is fought, on his ground; the one talked to leaves.
    quitAndContinue();
    // Read after the reload and just before the fight, to show that this stage costs exactly one
    // point.
    const int effort = hero()->f_xingdongli;
    GameDialogue::TalkTo(M_Npc::GetEntity(second->f_name));
    EXPECT_EQ(GameDialogue::variable("mission_step"), 2);
    talk::choose("杀出一条路");
    EXPECT_EQ(ScenesParam::battleInfo()->npc->f_name, first->f_name);
    fights::win();
    EXPECT_EQ(hero()->f_xingdongli, effort - 1);
    EXPECT_EQ(GameDialogue::variable("mission_step"), 3);
    EXPECT_EQ(GameDialogue::Npc()->f_name, "日月神教弟子1");
    EXPECT_EQ(GameDialogue::variable("targetpos"), postOf(first)->f_chnname);
    talk::listen();
    EXPECT_EQ(quest()->f_step, 4);
    // The guard who was talked to leaves, so the place still to be visited is that of the first
    // guard, which the journal must name.
    EXPECT_TRUE(M_Npc::GetEntity(second->f_name)->f_isescape);
    EXPECT_FALSE(M_Npc::GetEntity(first->f_name)->f_isescape);
    EXPECT_EQ(journal(), "继续前往" + place + postOf(first)->f_chnname + "营救" + captive + "长老。");

    quitAndContinue();
    GameDialogue::TalkTo(M_Npc::GetEntity(first->f_name));
    EXPECT_EQ(GameDialogue::Npc(), captor()) << "the captor speaks for the last guard";
    EXPECT_EQ(GameDialogue::variable("duishouname"), fullName(captor()));
    EXPECT_EQ(GameDialogue::variable("mission_step"), 4);
    talk::choose("连他一并拿下");
    // The last guard was talked to, but the battle is against the captor, who was reached through
    // him.
    EXPECT_EQ(ScenesParam::battleInfo()->npc, captor());
    fights::win();
    EXPECT_EQ(GameDialogue::variable("mission_step"), 10);
    // The captive is shown after the win although he has been hidden on the map since the duty
    // began.
    EXPECT_EQ(GameDialogue::Npc(), target()) << "the elder himself thanks the hero";
    talk::listen();
    for (const Row<M_Npc>& npc : {M_Npc::GetEntity(first->f_name), M_Npc::GetEntity(second->f_name), captor()})
        EXPECT_TRUE(npc->f_isescape);
    EXPECT_EQ(journal(), "已顺利救出" + captive + "长老，向" + fullName(heroSteward()) + "报告任务。");
    expectReportToPay(450);
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    // A first fight whose start is not remembered, as after a quit in the middle of it, was with the first guard.
    accept(门派_日月_营救长老);
    GameQuest::ReceiveMsg(QuestMsg("进入地图", enumName(postOf(guards().first)->f_didian)));
    talk::leave();
    // The reload drops what was held in memory about the fight before its result is reported.
    quitAndContinue();
    // The message carries no character, so nothing in it tells which guard was fought.
    GameQuest::ReceiveMsg(QuestMsg(nullptr, "营救长老战斗1", true));
    EXPECT_TRUE(guards().first->f_isescape);
    EXPECT_FALSE(guards().second->f_isescape);
    EXPECT_EQ(GameDialogue::variable("targetpos"), postOf(guards().second)->f_chnname);
    talk::leave();
    send("结束门派任务");

    for (const bool isSecond : {false, true}) {
        accept(门派_日月_营救长老);
        // Copied while the captive's row exists; the losing conversation must still name him after
        // the duty has ended.
        const QString name = fullName(target());
        GameQuest::ReceiveMsg(QuestMsg("进入地图", enumName(postOf(guards().first)->f_didian)));
        talk::leave();
        if (isSecond) {
            // The guard who is talked to leaves after the win, so talking to the first one keeps
            // the second for the last fight.
            fight(guards().first, "杀出一条路", true);
            talk::leave();
        }
        fight(isSecond ? guards().second : guards().first, isSecond ? "连他一并拿下" : "杀出一条路", false);
        EXPECT_FALSE(GameDialogue::Npc()) << "nobody is shown";
        EXPECT_EQ(GameDialogue::variable("targetname"), name);
        expectLossToEndIt(5, characters);
    }
}

TEST_F(SpecialDuties, TheBirthdayGiftIsCountedInTheBagAndRefusedWithout)
{
    beginLife();
    accept(门派_武当_寿礼);
    const Row<M_GItem> gift = M_GItem::GetEntity(quest()->f_missiontarget);
    EXPECT_EQ(gift->f_rare, ItemRare::四阶);
    // The opening text writes the amount as a word and the recounted one below as a digit, so the
    // two entries are compared separately.
    EXPECT_EQ(journal(),
              "今年为师祖祝寿的寿礼就由你来负责，去筹备一份" + gift->f_chnname + "。\n" + gift->f_chnname + ":（0/1）");
    EXPECT_FALSE(GameQuest::CheckNPC(heroSteward()).variables.contains("mission1"));

    const Row<M_XingNang> stack = AddToXingNang(gift, heroKey, 2);
    send("购买");
    EXPECT_EQ(quest()->f_step, 10);
    // The count is not capped at what is needed: two gifts in the bag show as 2/1.
    EXPECT_TRUE(journal().endsWith("去筹备1份" + gift->f_chnname + "。\n" + gift->f_chnname + ":（2/1）"));
    // The row stays with a quantity of zero, so the duty must go by the quantity and not by the
    // presence of a stack.
    stack->f_qty = 0;
    send("出售");
    // Readiness can be lost again: without the gift the step falls from 10 back to 1.
    EXPECT_EQ(quest()->f_step, 1);

    const int before = hero()->f_gongxian;
    // Asks for the reward directly, past the steward's conversation, so the refusal has to come
    // from the duty itself.
    send("门派奖励");
    EXPECT_EQ(hero()->f_gongxian, before) << "nothing to hand over, nothing paid";
    ASSERT_TRUE(quest());
    EXPECT_TRUE(talk::results().contains("数量不足"));

    // No buying message follows this change, yet the report must find the goods; it takes one of
    // the two and leaves one.
    stack->f_qty = 2;
    expectReportToPay(120);
    EXPECT_EQ(findStack(heroKey, gift->f_name)->f_qty, 1);
    EXPECT_TRUE(talk::results().startsWith("失去了 「" + gift->f_chnname + "」×1"));
}

TEST_F(SpecialDuties, ALetterBringsAFriendAndTheCultsProtectorIsStopped)
{
    beginLife({.age = 15});
    // Shut before the duty is created, because the protector's place is drawn then.
    M_Area::GetEntity("sss_zl")->f_islock = true;
    const int characters = M_Npc::CountEntities();
    accept(门派_武当_对抗魔教);
    const Row<M_Npc> ally = M_Npc::GetEntity(quest()->f_strparam1);
    const Row<M_Npc> disciple = M_Npc::GetEntity("dkmjdiziid");
    // The friend belongs to the world, so his place is noted in order to show that the duty leaves
    // him where he was.
    const QString allyArea = ally->f_area;
    EXPECT_NE(target()->f_area, "sss_zl");
    EXPECT_TRUE(disciple->f_isescape);

    GameDialogue::TalkTo(ally);
    EXPECT_EQ(conversations().title(), "StartU20") << "the young hero's everyday talk with the friend";
    // The letter is handed over through an extra choice in the friend's usual conversation, not
    // through one that the duty opens.
    talk::choose("对抗魔教");
    talk::listen();
    EXPECT_FALSE(ally->f_isescape) << "a friend is not the quest's to move";
    EXPECT_EQ(ally->f_area, allyArea);
    // Delivering the letter brings out the disciple, and his report in turn brings out the
    // protector.
    EXPECT_FALSE(disciple->f_isescape);
    EXPECT_EQ(journal(), "前往普陀山阻止" + ToShowString(target()->f_menpai) + "的营救计划。");
    GameDialogue::TalkTo(ally);
    EXPECT_FALSE(talk::choices().contains("对抗魔教")) << "the letter is delivered once";
    talk::leave();

    quitAndContinue();
    GameDialogue::TalkTo(M_Npc::GetEntity("dkmjdiziid"));
    // The name is read while the conversation is open; hearing it out then makes the protector
    // appear.
    EXPECT_EQ(GameDialogue::variable("targetmen"), fullName(target()));
    talk::listen();
    EXPECT_FALSE(target()->f_isescape);
    fight(target(), "拦住他们", true);
    // A monk closes the duty after a win, whereas after a loss the protector himself has the last
    // word.
    EXPECT_EQ(GameDialogue::Npc()->f_name, "圆慈");
    talk::listen();
    EXPECT_TRUE(journal().startsWith("已找抓回"));
    expectReportToPay(300);
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    accept(门派_武当_对抗魔教);
    // The two messages replace the talks with the friend and the disciple and leave the protector
    // ready to fight.
    send("对抗魔教送信");
    send("对抗魔教报告");
    const QString protector = target()->f_name;
    fight(target(), "拦住他们", false);
    EXPECT_EQ(GameDialogue::Npc()->f_name, protector);
    expectLossToEndIt(4, characters);
}

// Before twenty the sect's own people are away and a few districts are shut: whoever a duty sends the hero to first
// must stand where a younger hero can reach.
TEST_F(SpecialDuties, AYoungerHeroIsSentOnlyWhereHeCanGo)
{
    const std::pair<MenPai, std::array<QuestType, 2>> sects[]{
        {MenPai::少林寺, {门派_少林_指导武功, 门派_少林_追查盗经贼}},
        {MenPai::武当派, {门派_武当_寿礼, 门派_武当_对抗魔教}},
        {MenPai::丐帮, {门派_丐帮_惩治恶霸, 门派_丐帮_劫富济贫}},
        {MenPai::古墓派, {门派_古墓_同修共进, 门派_古墓_诛杀淫贼}},
        {MenPai::日月神教, {门派_日月_控制敌人, 门派_日月_营救长老}},
        {MenPai::五毒教, {门派_五毒_研制毒药, 门派_五毒_掳夺活人}},
        {MenPai::逍遥派, {门派_逍遥_追回贡品, 门派_逍遥_镇压叛乱}},
    };
    for (const auto& [sect, duties] : sects) {
        beginLife({.age = 15, .sect = MenPai::江湖});
        // The hero joins through SelectMenPai instead of starting life in the sect, so whatever
        // joining changes in the world is in place when the duties are drawn.
        ZhuJue::SelectMenPai(sect);
        talk::leave();
        hero()->f_diwei = DiWei::护法;
        // Assigns the lock of each area: those that open by age at Age::comingOfAge are shut, and
        // the rest are opened whatever they were before.
        M_Area::ForEachEntity([](M_Area& area) {
            area.f_islock = area.f_unlocktype == UnlockDiQuType::年龄 && area.f_unlockvalue == Age::comingOfAge;
        });
        for (const QuestType type : duties) {
            if (type == 门派_五毒_研制毒药) {
                // Its seniors are all away: the steward does not hand it out.
                for (int year = 0; year < 30; ++year) {
                    // Repeats the steward's offer thirty times and looks through its four slots,
                    // numbered 0 to 3, since one offer without this duty would prove little.
                    ZhuJue::SelectMenPaiRenWu();
                    for (int slot = 0; slot < 4; ++slot) {
                        EXPECT_FALSE(GameDialogue::variable(QString("menpai_renwu%1").arg(slot))
                                         .toString()
                                         .startsWith("研制毒药"));
                    }
                }
                continue;
            }
            for (int drawn = 0; drawn < 12; ++drawn) {
                accept(type);
                // Stops the test if no duty was created, since the lines below read the quest's
                // row.
                ASSERT_TRUE(quest()) << enumName(type).toStdString();
                // Begins with the keys of those made for the duty and adds the two fields that may
                // name someone already in the world. A key that appears twice is merely checked
                // twice.
                QStringList cast = quest()->f_made;
                cast << quest()->f_missiontarget << quest()->f_strparam1;
                for (const QString& key : cast) {
                    // Searches instead of fetching by key, because a key may name no character:
                    // the target of the birthday duty is an item, and the first parameter of the
                    // raid on the elders is a district's name.
                    const Row<M_Npc> npc = M_Npc::FindEntity([&](const M_Npc& row) { return row.f_name == key; });
                    // Whoever is hidden or has no area is met at a later stage, so just the people
                    // who can be visited at the start are checked.
                    if (!npc || npc->f_isescape || npc->f_area.isEmpty())
                        continue;
                    // The area is searched for in the same way, so a place that does not exist
                    // fails the check with its key in the message.
                    const Row<M_Area> area =
                        M_Area::FindEntity([&](const M_Area& row) { return row.f_name == npc->f_area; });
                    EXPECT_TRUE(area && !area->f_islock)
                        << enumName(type).toStdString() << " " << npc->f_area.toStdString();
                }
                send("结束门派任务");
            }
        }
    }
}

TEST_F(SpecialDuties, ALapseCostsAThirdAndLeavesNobodyBehind)
{
    // The last number is a third of what the duty pays: 40 of 120, 100 of 300 and 150 of 450.
    const std::tuple<MenPai, QuestType, int> duties[]{
        {MenPai::少林寺, 门派_少林_指导武功, 40},   {MenPai::少林寺, 门派_少林_追查盗经贼, 100},
        {MenPai::武当派, 门派_武当_寿礼, 40},       {MenPai::武当派, 门派_武当_对抗魔教, 100},
        {MenPai::丐帮, 门派_丐帮_惩治恶霸, 40},     {MenPai::丐帮, 门派_丐帮_劫富济贫, 100},
        {MenPai::古墓派, 门派_古墓_同修共进, 40},   {MenPai::古墓派, 门派_古墓_诛杀淫贼, 100},
        {MenPai::日月神教, 门派_日月_控制敌人, 40}, {MenPai::日月神教, 门派_日月_营救长老, 150},
        {MenPai::逍遥派, 门派_逍遥_追回贡品, 40},   {MenPai::五毒教, 门派_五毒_研制毒药, 40},
        {MenPai::五毒教, 门派_五毒_掳夺活人, 150},  {MenPai::逍遥派, 门派_逍遥_镇压叛乱, 150},
    };
    beginLife();
    const int characters = M_Npc::CountEntities();
    for (const auto& [sect, type, penalty] : duties) {
        // One life serves for the whole table: the sect is changed by hand, and each lapsed duty
        // must leave the way clear for the next.
        hero()->f_menpai = sect;
        // Equal to the largest penalty, so the result never falls below zero and a floor at zero
        // cannot hide a wrong amount.
        hero()->f_gongxian = 150;
        accept(type);
        // The reload comes before the year turns, so the people to be removed have to be known
        // from the saved duty.
        quitAndContinue();
        EXPECT_TRUE(GameQuest::nextYear());
        EXPECT_EQ(hero()->f_gongxian, 150 - penalty) << enumName(type).toStdString();
        EXPECT_FALSE(quest());
        EXPECT_EQ(M_Npc::CountEntities(), characters) << enumName(type).toStdString();
    }
}

} // namespace
} // namespace liunian
