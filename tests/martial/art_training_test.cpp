/*
 * Exercises practising and forgetting an art through its detail window, with costs and gains small
 * enough to add up by hand. The fixture leaves the hero one known art and opens the arts page; a
 * test then sets his experience and limits, opens the window, presses its buttons and reads the
 * hero's row and the bag.
 */
#include "engine/rich_text.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "martial/art_training.h"
#include "screens/martial/WuGongDetailWindow.h"
#include "screens/martial/WuGongPage.h"
#include "shell/GamePage.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

class ArtTraining : public GameTest {
protected:
    ArtTraining()
    {
        beginLife();
        // Clearing the other arts first makes the added one entry 0, the index that openArt uses.
        deleteArtsOf(heroKey);
        known = addKnownArt(heroKey, *M_GWuGong::GetEntity("金蛇剑法"), 0);
        known->f_maxlv = 6;
        // Levels 0, 1 and 2 cost 100, 200 and 300 experience, and grant 5, 6 and 7 膂力.
        for (int lv = 0; lv < 3; ++lv) {
            const Row<M_GWuGongDetail> level = artLevel(known->f_wugongname, lv);
            level->f_maxexp = 100 * (lv + 1);
            level->f_xiulian_lvli = level->f_xiulian_wuyi = 5 + lv;
            level->f_xiulian_gengu = level->f_xiulian_tipo = level->f_xiulian_shenfa = 0;
        }
        GamePage::ShowWuGong();
    }

    static WuGongDetailWindow& openArt()
    {
        findScreen<WuGongPage>()->showWugongWindow(0);
        return *findScreen<WuGongDetailWindow>();
    }

    // The handle tests false once its row is deleted, which is how forgetting is detected.
    Row<M_JSWugong> known;
};

TEST_F(ArtTraining, PractiseSpendsAndGrantsTheLevelThatItLeaves)
{
    hero()->f_wxexp = 250;
    hero()->f_lvli = 997;
    hero()->f_lvli_max_plus = 1;
    hero()->f_daojian = hero()->f_wuxuexiuwei - 2;
    WuGongDetailWindow& window = openArt();

    window.xiulian();
    EXPECT_EQ(known->f_currentlv, 1);
    EXPECT_EQ(hero()->f_wxexp, 150);
    // 997 + 5 would be 1002, but the gain stops at the limit of 1000.
    EXPECT_EQ(hero()->f_lvli, 1000);
    EXPECT_EQ(hero()->f_daojian, hero()->f_wuxuexiuwei);
    EXPECT_EQ(window.gains(), QStringList{"膂力 +6"});

    // The next level costs 200 and 150 is left, so a further press must change nothing.
    EXPECT_FALSE(window.canPractise());
    window.xiulian();
    EXPECT_EQ(known->f_currentlv, 1);
    EXPECT_EQ(talk::results(), "武学经验不足");

    hero()->f_wxexp = 9999;
    // Experience is now plentiful, so it is the level limit alone that stops practice, and nothing
    // may be spent.
    known->f_maxlv = 1;
    window.xiulian();
    EXPECT_EQ(hero()->f_wxexp, 9999);
    EXPECT_EQ(window.practiseText(), "最高重");
}

TEST_F(ArtTraining, ForgettingTakesAPillAndGivesBackManualsAndAShareOfTheCost)
{
    known->f_currentlv = 3;
    hero()->f_wxexp = 0;
    WuGongDetailWindow& window = openArt();
    EXPECT_EQ(window.forgetText(), "");

    AddToXingNang(M_GItem::GetEntity("忘尘丹"), heroKey, 1);
    window.yiwang();
    talk::choose("还是留着");
    ASSERT_TRUE(known);
    ASSERT_TRUE(findScreen<WuGongDetailWindow>());

    // The window is looked up again after the refusal instead of keeping the earlier reference.
    findScreen<WuGongDetailWindow>()->yiwang();
    talk::choose("服丹遗忘");
    EXPECT_FALSE(known);
    // The three levels cost 100 + 200 + 300 = 600, and 30% of that comes back.
    EXPECT_EQ(hero()->f_wxexp, 180);
    EXPECT_FALSE(findStack(heroKey, "忘尘丹"));

    std::vector<int> volumes;
    for (const Row<M_XingNang>& item : heroItems()) {
        if (item->f_type == ItemType::秘笈)
            volumes.push_back(M_GItem::GetEntity(item->f_daojuname)->f_usevalue);
    }
    EXPECT_THAT(volumes, testing::ElementsAre(3, 6));
}

} // namespace
} // namespace liunian
