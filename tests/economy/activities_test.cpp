/*
 * Checks the activity menu and what its entries lead to: training, cultivation, the lists of
 * destinations and the finder. The menu is opened through GamePage and read from the list on
 * screen, while yields are also tested by calling the functions directly. The fixture begins no
 * life, so a test that needs one does so first, with the age or attributes it wants.
 */
#include "dialogue/GameDialogue.h"
#include "economy/training.h"
#include "life/hero.h"
#include "screens/economy/HuoDongPage.h"
#include "screens/economy/VandorWindow.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

#include <set>

namespace liunian {
namespace {

class ActivityPages : public GameTest {
protected:
    // Needs the list to be on screen, so ShowHuoDong() comes before it.
    static HuoDongList& list() { return *findScreen<HuoDongList>(); }
    static void choose(const QString& title) { list().ClickAction(list().indexOf(title)); }

    // Opens the menu afresh, so changes to the hero show, and leaves it open for choose(). Locked
    // entries stay in the list and are skipped here.
    static QStringList openActivities()
    {
        GamePage::ShowHuoDong(HuoDongType::活动);
        QStringList titles;
        for (const QVariant& row : list().rows()) {
            if (!row.toMap()["isLocked"].toBool())
                titles << row.toMap()["title"].toString();
        }
        return titles;
    }
};

TEST_F(ActivityPages, TheMenuOpensWithAgeRankAndTheSectsGrowth)
{
    using testing::Contains, testing::IsSupersetOf, testing::Not;
    beginLife({.age = 19});
    EXPECT_EQ(openActivities(), QStringList{"练功"});
    // Still locked at 19, so the click must leave the menu where it is.
    choose("修行");
    EXPECT_TRUE(findScreen<HuoDongPage>());

    hero()->f_old = 20;
    EXPECT_THAT(openActivities(), IsSupersetOf({"修行", "采集", "生产", "买卖", "侠客"}));
    EXPECT_THAT(openActivities(), Not(Contains("比武")));

    hero()->f_diwei = DiWei::掌门;
    sectInfo()->f_lv = 3;
    EXPECT_THAT(openActivities(), IsSupersetOf({"比武", "铭刻"}));
    EXPECT_THAT(openActivities(), Not(Contains("闭关")));

    option()->f_zhujue = GameZhuJue::白湘;
    hero()->f_menpai = MenPai::江湖;
    hero()->f_zhuxian_point = 1;
    EXPECT_THAT(openActivities(), Contains("闭关"));
    // Here the entry is missing from the list altogether, not merely locked.
    EXPECT_EQ(list().indexOf("比武"), -1);
}

TEST_F(ActivityPages, TrainingGainsShrinkByTheHundred)
{
    // The values stand on both sides of the steps at 100, 300 and 500; from 500 on the gain is
    // always 1.
    for (const auto [value, least, most] :
         {std::array{99, 25, 35}, {100, 21, 29}, {299, 16, 24}, {300, 7, 13}, {499, 3, 7}, {500, 1, 1}, {1100, 1, 1}}) {
        std::set<int> gains;
        for (int bout = 0; bout < 200; ++bout)
            gains.insert(getShuXingUp(value));
        EXPECT_EQ(std::pair(*gains.begin(), *gains.rbegin()), std::pair(least, most)) << value;
    }
}

TEST_F(ActivityPages, TrainingStopsAtTheCapAndWithoutActionPoints)
{
    beginLife({.attributes = 50});
    // The cap is 999 plus this bonus, hence 53. From 50, a gain of at least 25 is cut to 3.
    hero()->f_lvli_max_plus = 53 - 999;
    hero()->f_xingdongli = 2;
    GamePage::ShowHuoDong(HuoDongType::练功);
    choose("膂力");
    EXPECT_THAT(talk::results().toStdString(), testing::StartsWith("膂力 +3\n武学经验 +"));
    choose("膂力");
    EXPECT_EQ(hero()->f_lvli, 53);
    // The second try at the cap was free: one point of two is left, which the next exercise uses
    // up.
    EXPECT_EQ(hero()->f_xingdongli, 1);

    choose("身法");
    choose("根骨");
    EXPECT_EQ(talk::results(), "行动力不足");
    EXPECT_EQ(hero()->f_gengu, 50);
}

TEST_F(ActivityPages, CultivationPaysMoreAtTheFavouredPlaceTwiceAYear)
{
    beginLife();
    hero()->f_gongli = 5000;
    hero()->f_xiuxingarea = XiuXingArea::幽谷;
    hero()->f_xiuxingqty = 2;
    const auto gainAt = [](XiuXingArea place) {
        // Set to zero so that the value returned is the gain of this visit alone.
        hero()->f_wxexp = 0;
        XiuLian(place);
        return hero()->f_wxexp;
    };
    const int ordinary = gainAt(XiuXingArea::悬崖);
    EXPECT_GT(gainAt(XiuXingArea::幽谷), ordinary);
    // The two visits count together, whatever the place. The third is refused and costs nothing,
    // so 4 of 6 points remain.
    EXPECT_EQ(gainAt(XiuXingArea::幽谷), 0);
    EXPECT_EQ(talk::results(), "今年的修行次数已用完");
    EXPECT_EQ(hero()->f_xingdongli, 4);
}

TEST_F(ActivityPages, DirectoriesReachEveryoneAndPutLockedSpotsLast)
{
    beginLife();
    EXPECT_EQ(destinationsFor(HuoDongType::买卖).size(), 6);
    // With a place on the map and not marked as gone, the storekeeper heads the list.
    M_Npc::GetEntity(storekeeperKey)->f_area = "wds_df";
    M_Npc::GetEntity(storekeeperKey)->f_isescape = false;
    EXPECT_EQ(destinationsFor(HuoDongType::买卖).front().way.npc->f_name, storekeeperKey);

    hero()->f_gongli1 = 5000;
    ASSERT_EQ(destinationsFor(HuoDongType::委托).size(), 3);
    EXPECT_EQ(destinationsFor(HuoDongType::委托).front().detail, "铜牌镖师 [ 功力：5000 / 8000 ]");

    // Kept from before the lock: the same character must move from the front of the list to the
    // back.
    const DiQuInfo humblest = destinationsFor(HuoDongType::挖矿).front().way;
    humblest.area->f_islock = true;
    EXPECT_EQ(destinationsFor(HuoDongType::挖矿).back().way.npc, humblest.npc);
}

TEST_F(ActivityPages, TheFinderLeadsToThoseStillAbout)
{
    beginLife();
    M_Npc::GetEntity("柳三娘")->f_isescape = true;
    GamePage::ShowHuoDong(HuoDongType::活动);
    choose("侠客");
    // The finder starts empty and lists people once something is typed.
    EXPECT_TRUE(list().rows().isEmpty());
    findScreen<VandorWindow>()->OnValueChange("柳");
    // The name matches what was typed, but she is marked as gone.
    EXPECT_EQ(list().indexOf("柳三娘"), -1);

    choose("柳栖烟");
    EXPECT_FALSE(findScreen<VandorWindow>());
    EXPECT_TRUE(GameDialogue::isShowing());
    EXPECT_EQ(GameDialogue::Npc()->f_name, "柳栖烟");
}

} // namespace
} // namespace liunian
