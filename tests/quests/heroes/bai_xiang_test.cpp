#include "dialogue/GameQuest.h"
#include "martial/self_made_art.h"
#include "quests/heroes/hero_life.h"
#include "quests/story/storyline.h"
#include "screens/economy/HuoDongPage.h"
#include "screens/encounters/LittleGameWindow.h"
#include "screens/shell/GameOverWindow.h"
#include "screens/shell/JieSuanWindow.h"
#include "screens/shell/TongGuanWindow.h"
#include "shell/GamePage.h"
#include "staging/fights.h"
#include "staging/talk.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/quests.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class BaiXiang : public HeroLife {
public:
    BaiXiang() { begin(GameZhuJue::白湘); }

    static Row<M_RenWu> at(int chapter) { return HeroLife::chapter(QuestType::侠客_白湘1, chapter); }

    static Row<M_Npc> npc(const QString& key) { return M_Npc::GetEntity(key); }
    static Row<M_XingNang> sword() { return M_XingNang::GetEntity(QString("白湘青冥剑")); }

    // Every visit comes after a reload, with action points to spend. Returns what was heard after the choices.
    static QString visit(const QString& key, const QStringList& choices = {})
    {
        reload();
        hero()->f_xingdongli = 3;
        GameDialogue::TalkTo(npc(key));
        for (const QString& choice : choices)
            talk::choose(choice);
        return talk::listen();
    }

    static int capOf(const QString& art)
    {
        const auto known = M_JSWugong::FindEntity(
            [&](const M_JSWugong& row) { return row.f_juesename == heroKey && row.f_wugongname == art; });
        return known ? known->f_maxlv : -1;
    }

    static int rowsOfOwnArt()
    {
        return M_ZiChuangWuGong::CountEntities() + int(M_GWuGongDetail::FindEntities([](const M_GWuGongDetail& level) {
                                                           return level.f_wugongname == ZiChuang::m_zuChuangName;
                                                       }).size()) +
               int(M_JSWugong::FindEntities([](const M_JSWugong& known) {
                       return known.f_wugongname == ZiChuang::m_zuChuangName;
                   }).size());
    }

    // Stops the arrow inside the green zone at every stage, or just outside it at the first.
    static void playTheBar(bool isHit)
    {
        LittleGameWindow* window = findScreen<LittleGameWindow>();
        ASSERT_TRUE(window);
        window->startGame();
        for (int guard = 0; guard < 5000 && findScreen<LittleGameWindow>() == window; ++guard) {
            const QVariantMap state = window->game();
            const float left = state["zoneLeft"].toFloat(), right = state["zoneRight"].toFloat();
            const float arrow = state["arrow"].toFloat();
            const bool isAimed = isHit ? std::abs(arrow - (left + right) / 2) < 30 : arrow < left - 150;
            if (state["canPress"].toBool() && isAimed && arrow > -400)
                window->press(-1);
            Clock::advance(1.0 / Clock::ticksPerSecond);
        }
    }

    // The first chapter won in the lane, the art made, the second chapter begun.
    static void throughTheCapital()
    {
        talk::leave();
        visit("王阁翎1", {"我不退"});
        fights::win();
        talk::leave();
    }

    // The manual won back and returned; the pool's chapter begun.
    static void throughTheManual()
    {
        const QString lady = at(2)->f_faqijuese;
        visit(lady);
        talk::leave();
        visit("天竺国师", {"拿书来"});
        fights::win();
        talk::leave();
        visit(lady);
        talk::leave();
    }

    // At the pool with the sword in hand and the strength to open it.
    static void armedAtThePool()
    {
        reload();
        hero()->f_wq1_uid = sword()->f_uid;
        sword()->f_iseuipped = true;
        hero()->f_xingdongli = 3;
        hero()->f_gongli = 18000;
        GameDialogue::TalkTo(npc("王阁翎2"));
    }
};

TEST_F(BaiXiang, PlaysHerThreeChaptersToTheClear)
{
    // The night of the fire opens her first chapter: the sword, unworn, and the lane in the capital.
    EXPECT_TRUE(talk::listen().contains("白家庄"));
    talk::leave();
    ASSERT_TRUE(at(1));
    EXPECT_EQ(at(1)->f_qixian, 10);
    EXPECT_EQ(at(1)->f_missiontarget, "侠客BX超时");
    EXPECT_EQ(at(1)->f_renwuname, "墨玉剑");
    EXPECT_TRUE(at(1)->f_detail.contains("青石巷")) << at(1)->f_detail.toStdString();
    EXPECT_EQ(sword()->f_juesename, heroKey);
    EXPECT_FALSE(sword()->f_iseuipped);
    EXPECT_EQ(hero()->f_zhuxian_point, 0);
    EXPECT_EQ(npc("王阁翎1")->f_area, "ly_lzx");

    // Put off, the lane waits; fought beside 仲络玄 and won, she goes into seclusion and comes out with her own art.
    // Closed in the scene after the fight, the life does not fight it again.
    visit("王阁翎1", {"先避一避"});
    talk::leave();
    EXPECT_TRUE(at(1));
    visit("王阁翎1", {"我不退"});
    fights::win();
    EXPECT_EQ(hero()->f_xingdongli, 2);
    const QString seclusion = visit("王阁翎1");
    EXPECT_TRUE(seclusion.contains("静室"));
    EXPECT_TRUE(seclusion.contains("三个月后"));
    ASSERT_TRUE(ZiChuang::art());
    EXPECT_EQ(capOf(ZiChuang::m_zuChuangName), 9);
    EXPECT_EQ(ZiChuang::record()->f_percent, 48);
    EXPECT_EQ(ZiChuang::art()->f_liansuo_mp, LianSuo_MP::江湖);
    EXPECT_EQ(hero()->f_zhuxian_point, 1);
    talk::leave();
    EXPECT_FALSE(at(1));
    ASSERT_TRUE(at(2));
    EXPECT_TRUE(npc("王阁翎1")->f_isescape);
    EXPECT_EQ(at(2)->f_qixian, 28 - hero()->f_old);
    EXPECT_EQ(at(2)->f_strparam1, "天竺国师");

    // The lady sends her after the thief, who is fought with companions to the death; the manual goes home.
    const QString lady = at(2)->f_faqijuese;
    EXPECT_EQ(npc(lady)->f_area, "gs_lhyd");
    visit(lady);
    talk::leave();
    EXPECT_EQ(at(2)->f_step, 2);
    EXPECT_TRUE(npc(lady)->f_isescape);
    EXPECT_EQ(npc("天竺国师")->f_area, "sss_sm");
    visit("天竺国师", {"拿书来"});
    fights::win();
    EXPECT_TRUE(talk::listen().contains("拿去"));
    talk::leave();
    EXPECT_EQ(at(2)->f_step, 4);
    EXPECT_TRUE(npc("天竺国师")->f_isescape);
    EXPECT_EQ(npc(lady)->f_area, "gs_lhyd");
    visit(lady);
    talk::leave();
    EXPECT_EQ(capOf("九阴真经"), 3);
    EXPECT_FALSE(npc(lady));
    ASSERT_TRUE(at(3));
    EXPECT_EQ(npc("王阁翎2")->f_area, "gmd_bsht");

    // Without the sword in hand he only sends her for it.
    EXPECT_TRUE(visit("王阁翎2").contains("剑呢"));
    talk::leave();

    // A lost try costs its action point and leaves the sword as it was; a won one gives it its chill.
    armedAtThePool();
    talk::choose("入潭");
    playTheBar(false);
    EXPECT_TRUE(talk::listen().contains("改日再来"));
    EXPECT_EQ(hero()->f_xingdongli, 2);
    EXPECT_EQ(sword()->f_att, 115);
    talk::leave();
    armedAtThePool();
    talk::choose("入潭");
    playTheBar(true);
    EXPECT_EQ(sword()->f_att, 250);
    EXPECT_TRUE(talk::results().contains("「墨玉剑」攻击+135")) << talk::results().toStdString();
    EXPECT_TRUE(talk::listen().contains("十年了"));

    // Left before the duel, she finds him where he was, with the sword already cold; closed after it, only his
    // last words are left.
    talk::leave();
    armedAtThePool();
    talk::choose("拔剑");
    talk::listen();
    const int effort = hero()->f_xingdongli;
    fights::win();
    EXPECT_EQ(hero()->f_xingdongli, effort);
    EXPECT_FALSE(findScreen<TongGuanWindow>());
    EXPECT_TRUE(visit("王阁翎2").contains("看走了眼"));
    talk::leave();
    ASSERT_TRUE(findScreen<TongGuanWindow>());
    EXPECT_TRUE(findScreen<TongGuanWindow>()->property("detail").toString().contains("九曜会"));
    EXPECT_FALSE(findScreen<TongGuanWindow>()->property("detail").toString().contains("王阁翎"));

    // Closed at the clear window, the life opens it again; the settlement unlocks her as cleared.
    relaunch();
    playSlot();
    ASSERT_TRUE(findScreen<TongGuanWindow>());
    findScreen<TongGuanWindow>()->settle();
    ASSERT_TRUE(findScreen<JieSuanWindow>());
    EXPECT_TRUE(findScreen<JieSuanWindow>()->property("unlocks").toStringList().contains("首通奖励：真元 +600"));
    EXPECT_TRUE(DB::LoadKeyToList(DBKey::VDMClear).contains("白湘"));
}

// Seclusion opens with her chapter, not before; and a seclusion heard again after a reload makes no second art.
TEST_F(BaiXiang, SeclusionOpensOnceWithHerOwnArt)
{
    // Whether the activities page offers seclusion unlocked.
    const auto isSeclusionOpen = [] {
        GamePage::ShowHuoDong(HuoDongType::活动);
        const HuoDongList& list = *findScreen<HuoDongList>();
        const QVariantList rows = list.rows();
        return std::ranges::any_of(rows, [](const QVariant& row) {
            return row.toMap()["title"] == "闭关" && !row.toMap()["isLocked"].toBool();
        });
    };
    talk::leave();
    EXPECT_FALSE(isSeclusionOpen());

    visit("王阁翎1", {"我不退"});
    fights::win();
    // She goes into seclusion, and the life is closed before she comes out.
    GameDialogue::stop();
    GameQuest::ReceiveMsg({npc("王阁翎1"), "侠客BX01闭关"});
    ASSERT_TRUE(ZiChuang::record());
    const int rows = rowsOfOwnArt();
    EXPECT_EQ(rows, 12);
    const QString name = ZiChuang::art()->f_chnname;
    GameDialogue::stop();
    EXPECT_TRUE(isSeclusionOpen());

    // Continued, the lane leads straight on, and the art is the one she made.
    reload();
    ASSERT_TRUE(at(1));
    GameDialogue::TalkTo(npc("王阁翎1"));
    EXPECT_TRUE(talk::listen().contains("三个月后"));
    talk::leave();
    EXPECT_EQ(rowsOfOwnArt(), rows);
    EXPECT_EQ(ZiChuang::art()->f_chnname, name);
    EXPECT_TRUE(at(2));
}

// Each of her three fights is to the death.
class BaiXiangLoses : public BaiXiang, public testing::WithParamInterface<int> {};

TEST_P(BaiXiangLoses, AndTheLifeEnds)
{
    talk::leave();
    switch (GetParam()) {
    case 1: visit("王阁翎1", {"我不退"}); break;
    case 2:
        throughTheCapital();
        visit(at(2)->f_faqijuese);
        talk::leave();
        visit("天竺国师", {"拿书来"});
        break;
    case 3:
        throughTheCapital();
        throughTheManual();
        sword()->f_att = 250;
        armedAtThePool();
        talk::choose("拔剑");
        talk::listen();
        break;
    }
    fights::lose();
    EXPECT_TRUE(findScreen<GameOverWindow>());
    EXPECT_FALSE(scenarioOf(GameZhuJue::白湘)->f_isclear);
}

INSTANTIATE_TEST_SUITE_P(InChapter, BaiXiangLoses, testing::Values(1, 2, 3));

TEST_F(BaiXiang, TheYearsRunOutAtTwentyEight)
{
    throughTheCapital();
    ASSERT_TRUE(at(2));
    runOut(QuestType::侠客_白湘2);
    EXPECT_TRUE(talk::listen().contains("城外"));
    talk::leave();
    EXPECT_TRUE(findScreen<GameOverWindow>());
}

// What the pool's keeper asks of her: the sword in hand, and then exactly the power that opens the door.
TEST_F(BaiXiang, ThePoolAsksForTheSwordAndThePower)
{
    throughTheCapital();
    throughTheManual();
    const Row<M_Npc> keeper = npc("王阁翎2");
    EXPECT_EQ(GameQuest::CheckNPC(keeper).variables.value("mission_step"), 0);
    EXPECT_FALSE(GameQuest::CheckNPC(keeper).variables.contains("cantuikai"));
    hero()->f_wq2_uid = sword()->f_uid;
    for (const auto& [power, canOpen] : {std::pair{17500, true}, {17499, false}}) {
        hero()->f_gongli = power;
        const QVariantMap variables = GameQuest::CheckNPC(keeper).variables;
        EXPECT_EQ(variables.value("mission_step"), 1);
        EXPECT_EQ(variables.value("cantuikai").toBool(), canOpen) << power;
        EXPECT_EQ(variables.value("tishi").toString(), canOpen ? "" : "17500功力") << power;
    }
}

// A sword that is gone by the time the pool is won is not written to; the story goes on to the duel.
TEST_F(BaiXiang, APoolWonWithoutTheSwordChangesNothing)
{
    throughTheCapital();
    throughTheManual();
    sword().Delete();
    hero()->f_xingdongli = 2;
    GameQuest::ReceiveMsg({npc("王阁翎2"), "侠客BX03入潭结束", /*isWin=*/true});
    EXPECT_EQ(hero()->f_xingdongli, 1);
    EXPECT_TRUE(talk::listen().contains("十年了"));
}

// A chapter under way is never made twice, by the conversations or by its kind's creator.
TEST_F(BaiXiang, AChapterUnderWayIsNotMadeAgain)
{
    throughTheCapital();
    const QString lady = at(2)->f_faqijuese;
    CreateZhuXianQuest(1);
    GameQuest::CreateQuest({QuestType::侠客_白湘2, npc("王阁翎1")});
    EXPECT_EQ(
        M_RenWu::FindEntities([](const M_RenWu& row) { return row.f_missiontype == MissionType::主线任务; }).size(),
        1u);
    EXPECT_EQ(at(2)->f_faqijuese, lady);
    EXPECT_TRUE(npc(lady));
}

} // namespace
} // namespace liunian
