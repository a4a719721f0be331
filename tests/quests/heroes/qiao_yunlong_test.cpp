#include "engine/ConversationRunner.h"
#include "engine/service.h"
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

    static void relaunch()
    {
        resetServices();
        launchGame();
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

} // namespace
} // namespace liunian
