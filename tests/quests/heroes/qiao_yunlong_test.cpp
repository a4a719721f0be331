#include "dialogue/GameDialogue.h"
#include "encounters/affairs/GameAffair.h"
#include "engine/ConversationRunner.h"
#include "engine/service.h"
#include "frame/ApplicationLayer.h"
#include "life/ZhuJue.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "shell/launch.h"
#include "shell/scenarios.h"
#include "shell/screens/CunDangWindow.h"
#include "shell/screens/DecisionWindow.h"
#include "shell/screens/GameOverWindow.h"
#include "shell/screens/JieSuanWindow.h"
#include "shell/screens/TongGuanWindow.h"
#include "shell/screens/VandorZhuanPage.h"
#include "staging/fights.h"
#include "staging/talk.h"
#include "support/GameTest.h"

namespace liunian {
namespace {

class QiaoYunLong : public GameTest {
protected:
    QiaoYunLong()
    {
        relaunch();
        DB::SaveKey(DBKey::VDMUnlock, QStringList{"乔云龙"});
        playSlot();
        const Rows<M_VandorJuBen> listed = listedScenarios();
        findScreen<VandorZhuanPage>()->selectJuben(
            int(std::ranges::find(listed, scenarioOf(GameZhuJue::乔云龙)) - listed.begin()));
        findScreen<DecisionWindow>()->confirm();
        Clock::drain();
    }

public:
    static void relaunch()
    {
        resetServices();
        launchGame();
        setApplicationLayer(nullptr); // No advert comes between the story and its fights.
        Clock::drain();
    }

    static void playSlot()
    {
        StartLayer::show<CunDangWindow>(false);
        findScreen<CunDangWindow>()->play(0);
        Clock::drain();
    }

public:
    static Row<M_RenWu> chapter()
    {
        return M_RenWu::FindEntity([](const M_RenWu& row) { return row.f_questtype == QuestType::侠客_乔云龙; });
    }

    // Lets the ten years pass but the last, and turns it: the gathering is called at that year's end.
    static void reachTheGathering()
    {
        chapter()->f_qixian = 1;
        ZhuJue::NextYear2();
        Clock::drain();
    }
};

TEST_F(QiaoYunLong, TheOpeningGivesTenYearsAndTheGatheringComesWhenTheyAreUp)
{
    EXPECT_TRUE(talk::listen().contains("十年后"));
    talk::leave();
    ASSERT_TRUE(chapter());
    EXPECT_EQ(chapter()->f_missiontype, MissionType::主线任务);
    EXPECT_EQ(chapter()->f_qixian, 10);
    EXPECT_EQ(chapter()->f_faqijuese, "汪剑髯");
    EXPECT_EQ(chapter()->f_step, 1);
    EXPECT_TRUE(chapter()->f_detail.contains("十方寨帮主"));
    EXPECT_EQ(hero()->f_zhuxian_point, 0);
    EXPECT_GT(M_ShiJian::CountEntities(), 0);

    // The years count down without a word.
    ZhuJue::NextYear2();
    Clock::drain();
    talk::leave();
    EXPECT_EQ(chapter()->f_qixian, 9);

    // Put off, the gathering is called again at the next year's end, and the chapter outlasts a reload.
    reachTheGathering();
    talk::choose("再等一年");
    talk::leave();
    relaunch();
    playSlot();
    EXPECT_FALSE(conversations().isActive());
    ASSERT_TRUE(chapter());
    ZhuJue::NextYear2();
    Clock::drain();
    EXPECT_TRUE(talk::listen().contains("十年之期已到"));
}

// The duel at the gathering is to the death and costs no action point.
void fightAtTheGathering(bool isWin)
{
    talk::leave();
    QiaoYunLong::reachTheGathering();
    const int effort = hero()->f_xingdongli;
    talk::choose("上台");
    talk::listen();
    isWin ? fights::win() : fights::lose();
    EXPECT_EQ(hero()->f_xingdongli, effort);
}

TEST_F(QiaoYunLong, WinningTheDuelClearsTheStory)
{
    fightAtTheGathering(true);
    EXPECT_TRUE(talk::listen().contains("岳老三"));
    talk::leave();
    EXPECT_FALSE(chapter());
    TongGuanWindow* clear = findScreen<TongGuanWindow>();
    ASSERT_TRUE(clear);
    clear->settle();
    EXPECT_TRUE(findScreen<JieSuanWindow>());
    EXPECT_TRUE(DB::LoadKeyToList(DBKey::VDMClear).contains("乔云龙"));
}

TEST_F(QiaoYunLong, LosingTheDuelEndsTheLife)
{
    fightAtTheGathering(false);
    EXPECT_TRUE(findScreen<GameOverWindow>());
    EXPECT_FALSE(scenarioOf(GameZhuJue::乔云龙)->f_isclear);
}

Row<M_ShiJian> storyAffair(AffairType type)
{
    return M_ShiJian::FindEntity([&](const M_ShiJian& row) { return row.f_affairtype == type; });
}

int palmCap()
{
    const auto known = M_JSWugong::FindEntity(
        [](const M_JSWugong& row) { return row.f_juesename == heroKey && row.f_wugongname == "降龙十八掌"; });
    return known ? known->f_maxlv : -1;
}

// The years between: at 24 the valley, at 28 the cave, each only once the one before has been won.
TEST_F(QiaoYunLong, TheStoryAffairsComeInTurnAndOpenThePalm)
{
    talk::leave();
    const auto drawAt = [](int age) {
        M_ShiJian::ForEachEntity([](M_ShiJian& row) { row.f_isfinish = true; });
        GameAffair::nextYear();
        hero()->f_old = age;
        GameAffair::RandomAffair();
    };
    drawAt(23);
    EXPECT_FALSE(storyAffair(AffairType::乔云龙1));
    drawAt(28);
    ASSERT_TRUE(storyAffair(AffairType::乔云龙1));
    EXPECT_FALSE(storyAffair(AffairType::乔云龙2));

    // Lost, it comes again; a fight left unfinished does not keep the elder off the map.
    for (const bool isWin : {false, true}) {
        SCOPED_TRACE(isWin);
        DB::Save();
        QiaoYunLong::relaunch();
        QiaoYunLong::playSlot();
        hero()->f_xingdongli = 5;
        GameDialogue::TalkTo(M_Npc::GetEntity(QString("汪剑髯")));
        talk::choose("迎上去");
        talk::choose("这碗饭");
        isWin ? fights::win() : fights::lose();
        EXPECT_EQ(hero()->f_xingdongli, 4);
        EXPECT_EQ(hero()->f_zhuxian_point, isWin ? 1 : 0);
        talk::leave();
        const auto elder = M_Npc::GetEntity(QString("汪剑髯"));
        EXPECT_FALSE(elder->f_isescape);
        EXPECT_EQ(elder->f_area, "gbzd_zst");
        if (!isWin)
            drawAt(28);
    }
    EXPECT_EQ(palmCap(), 6);

    drawAt(28);
    ASSERT_TRUE(storyAffair(AffairType::乔云龙2));
    EXPECT_TRUE(M_Npc::GetEntity(QString("汪剑髯"))->f_isescape);
    hero()->f_wuxuexiuwei = 95;
    GameDialogue::TalkTo(M_Npc::GetEntity(QString("辽国高手")));
    talk::choose("放人");
    talk::listen();
    fights::win();
    talk::leave();
    EXPECT_EQ(hero()->f_zhuxian_point, 2);
    EXPECT_EQ(palmCap(), 9);
    EXPECT_EQ(hero()->f_wuxuexiuwei, 100);
    EXPECT_FALSE(M_Npc::GetEntity(QString("汪剑髯"))->f_isescape);
    drawAt(30);
    EXPECT_FALSE(storyAffair(AffairType::乔云龙2));
}

} // namespace
} // namespace liunian
