/*
 * Covers how characters are built from templates, rated for power and moved on by the yearly
 * update. The tests share the small world's tables: they add templates or people, run createNPC,
 * GongLi::Count or updateWorld, and read the changed rows back through the same handles. The power
 * window tests need no update; they check which templates a range admits and what is drawn when it
 * holds too few.
 */
#include "life/characters.h"
#include "year/year.h"

#include "life/GongLi.h"
#include "life/bag_items.h"
#include "life/power_windows.h"
#include "life/world_update.h"
#include "small_world.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/progression.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

using Characters = SmallWorld;
using PowerRating = SmallWorld;
using YearlyWorld = SmallWorld;

// Joins name and level in the order artsOf returns them, so the expectations below fix the order
// of the arts as well as their levels.
QString artList(const Row<M_Npc>& npc)
{
    QStringList arts;
    for (const auto& art : artsOf(npc->f_name))
        arts << art->f_wugongname + QString::number(art->f_currentlv);
    return arts.join(' ');
}

// The piece needs its owner and the character needs its uid before ChangeZhuangBei moves the
// bonuses over. The empty second argument means that nothing is taken off, so call this on someone
// who holds no sword yet.
Row<M_XingNang> arm(const Row<M_Npc>& npc, const QString& sword)
{
    const auto piece = CreateZhuangBei(recipeOf(sword));
    piece->f_juesename = npc->f_name;
    npc->f_wq_uid = piece->f_uid;
    ChangeZhuangBei(npc, {}, piece);
    return piece;
}

TEST_F(Characters, KnowMoreArtsAsTheirAttributesGrow)
{
    const auto base = addSwordsman("甲", 100);
    EXPECT_EQ(artList(createNPC(base, 0)), "青萍剑0 吐纳法0");
    EXPECT_EQ(artList(createNPC(base, 4)), "青萍剑3 吐纳法3");
    EXPECT_EQ(artList(createNPC(base, 5)), "青萍剑4 吐纳法4 回风剑1");

    // There is a place for the peerless art, but it is out of reach.
    const auto master = createNPC(base, 10);
    EXPECT_EQ(artList(master), "青萍剑9 吐纳法9 长拳9 回风剑6");
    // The last figure is an integer division: 185 / 3 gives 61, not 61.67.
    EXPECT_EQ(std::tuple(master->f_xiuwei, master->f_daojian, master->f_anqi), std::tuple(100, 100, 185 / 3));
}

TEST_F(Characters, WearTheSharedGearOfTheirGrade)
{
    const auto shared = CreateZhuangBei(recipeOf("二阶长剑"));
    shared->f_name = "长剑二阶";
    const auto base = addSwordsman("甲", 399);
    EXPECT_EQ(createNPC(base, 0)->f_wq_uid, "");

    const auto built = createNPC(addTemplate("甲", 1, 0), "剑客");
    EXPECT_EQ(built->f_wq_uid, shared->f_uid);
    // The bonus of the shared sword must reach the wearer's f_lvli_plus too; setting the uid alone
    // would leave it at 0.
    EXPECT_EQ(built->f_lvli_plus, 20);
}

TEST_F(Characters, CopiesOwnTheirArtsAndTakeThemWhenDeleted)
{
    const auto source = createNPC(addSwordsman("甲", 300), 0, "乙");
    const auto copy = Duplicate(source, "丙");
    EXPECT_EQ(artList(copy), artList(source));

    Delete(copy, true);
    EXPECT_FALSE(M_Npc::GetEntity("丙"));
    // The two rows left are the source's own, so deleting the copy took just its arts along.
    EXPECT_EQ(M_JSWugong::CountEntities(), 2);
    // Creating 乙 a second time under the same name must replace the old arts; if they were merely
    // added, the count would be 4.
    createNPC(source, 0, "乙");
    EXPECT_EQ(M_JSWugong::CountEntities(), 2);
}

TEST_F(Characters, AnEmptyPowerWindowTakesTheNearestTemplateThatPassesTheFilter)
{
    const auto weak = addTemplate("甲", 1, 100);
    const auto near = addTemplate("甲", 2, 1200);
    // Both bounds of between are left out, so the template at exactly 1200 falls outside and the
    // window is empty. It is still the nearest one, 1 above the highest power admitted.
    const auto window = PowerWindow::between(900, 1200);
    EXPECT_TRUE(templatesIn(window).empty());
    EXPECT_EQ(drawTemplate(window), near);
    EXPECT_EQ(drawTemplate(window, [](const M_NpcGongLi& row) { return row.f_lv == 1; }), weak);
    EXPECT_THAT(drawTemplates(2, PowerWindow::inclusive(100, 1200)), testing::UnorderedElementsAre(weak, near));
}

TEST_F(Characters, PowerWindowsAroundAPowerRoundBothBoundsDownAndLeaveThemOut)
{
    hero()->f_gongli = 999;
    // The bounds are rounded down first and then excluded. For 999 that makes 749 and 1348, so the
    // window runs from 750 to 1347. Only inclusive keeps the bounds it is given.
    const std::tuple<PowerWindow, int, int> cases[] = {
        {PowerWindow::around(1000, 0.7f, 1.5f), 701, 1499},
        {PowerWindow::around(999, 0.75f, 1.35f), 750, 1347}, // 749.25 and 1348.65
        {relativeToHero(0.75f, 1.35f), 750, 1347},
        {PowerWindow::between(5000, 10000), 5001, 9999},
        {PowerWindow::inclusive(12000, 20000), 12000, 20000},
    };
    for (const auto& [window, lowest, highest] : cases) {
        EXPECT_EQ(std::pair(window.lowest, window.highest), std::pair(lowest, highest));
        EXPECT_TRUE(window.contains(lowest) && window.contains(highest));
        EXPECT_FALSE(window.contains(lowest - 1) || window.contains(highest + 1));
    }
}

TEST_F(Characters, SeveralDrawsFromAWindowRepeatOnlyIfAllowedOrRunningShort)
{
    const auto one = addTemplate("甲", 1, 1000);
    const auto other = addTemplate("甲", 2, 1100);
    addTemplate("甲", 3, 2000);
    const auto window = PowerWindow::inclusive(1000, 1100);

    const auto avoided = drawTemplates(3, window);
    // Two templates fit and three are wanted: the first two draws must differ, and only the third
    // may repeat, here the one drawn just before it.
    EXPECT_THAT(std::vector(avoided.begin(), avoided.begin() + 2), testing::UnorderedElementsAre(one, other));
    EXPECT_EQ(avoided.back(), avoided[1]);

    const auto allowed = drawTemplates(40, window, {}, Repeats::allowed);
    EXPECT_EQ(allowed.size(), 40u);
    EXPECT_TRUE(std::ranges::count(allowed, one) > 0 && std::ranges::count(allowed, other) > 0);
    // With two templates, 40 free draws without the same one twice in a row would need strict
    // alternation, which chance all but rules out.
    EXPECT_TRUE(std::ranges::adjacent_find(allowed) != allowed.end());
}

TEST_F(Characters, TheHighestRankingMemberStandsInForAMissingSteward)
{
    for (const DiWei rank : {DiWei::长老, DiWei::护法, DiWei::入门弟子}) {
        const auto member = addSwordsman(enumName(rank), 100);
        member->f_diwei = rank;
        member->f_area = "山门";
    }
    // 护法 ranks above 长老, though 长老 was added first. The flag set below outweighs rank.
    EXPECT_EQ(steward(MenPai::少林寺)->f_name, "护法");
    M_Npc::GetEntity("长老")->f_isguanshiren = true;
    EXPECT_EQ(steward(MenPai::少林寺)->f_name, "长老");
}

// Worked by hand: toughness 1120 + 2 × 130, guard 0.82, 0.9 actions and 2 moves, blows of 232 and 307.5.
TEST_F(PowerRating, FollowsTheFormulaAndScalesWithTheAttributes)
{
    const auto npc = addSwordsman("甲", 400);
    arm(npc, "一阶长剑");
    // Arming has just raised this by the sword's bonus; it goes back to 0 so that the rating rests
    // on the attributes worked out above.
    npc->f_lvli_plus = 0;
    npc->f_neigong = 80;
    npc->f_daojian = 50;
    addKnownArt("甲", *M_GWuGong::GetEntity("吐纳法"), 3);
    addKnownArt("甲", *M_GWuGong::GetEntity("青萍剑"), 3);
    addKnownArt("甲", *M_GWuGong::GetEntity("长拳"), 9);

    GongLi::Count(npc);
    EXPECT_EQ(npc->f_gongli, 683);
    EXPECT_EQ(GongLi::Count(npc, 1.0f), npc->f_gongli);
    EXPECT_GT(GongLi::Count(npc, 1.2f), npc->f_gongli);
}

TEST_F(PowerRating, StaysPositiveHoweverHighTheDefence)
{
    const auto npc = addSwordsman("甲", 400);
    const auto sword = arm(npc, "一阶长剑");
    // Starting at 1 makes the first comparison demand a positive rating. After that, exchange
    // hands back the previous rating while storing the new one, so more defence may never lower
    // it.
    int previous = 1;
    for (const int defence : {500, 830, 2000}) {
        // Written straight to the sword, without ChangeZhuangBei: the rating reads the worn piece
        // itself.
        sword->f_def = defence;
        GongLi::Count(npc);
        EXPECT_GE(npc->f_gongli, std::exchange(previous, npc->f_gongli));
    }
    EXPECT_LT(npc->f_gongli, 100000);
}

TEST_F(PowerRating, TheHerosRecordNeverFallsAndDrivesTheGoals)
{
    // Leaves the goal made below as the only one that the count can mark as reached.
    emptyTables<M_MuBiao>();
    const auto goal = M_MuBiao::NewEntity();
    goal->f_iscurrent = true;
    goal->f_qty = 300;
    hero()->f_lvli = hero()->f_gengu = hero()->f_tipo = hero()->f_shenfa = 400;
    hero()->f_wq2_uid = CreateZhuangBei(recipeOf("五阶长剑"))->f_uid;

    GongLi::Count(hero());
    const int armed = hero()->f_gongli2;
    EXPECT_GT(armed, hero()->f_gongli1);
    EXPECT_TRUE(goal->f_canget);

    // Without the second weapon both sets rate the same, yet f_gongli must keep the best figure
    // reached so far.
    hero()->f_wq2_uid.clear();
    GongLi::Count(hero());
    EXPECT_EQ(hero()->f_gongli2, hero()->f_gongli1);
    EXPECT_EQ(hero()->f_gongli, armed);
}

TEST_F(YearlyWorld, ATeammateRisesOnceTheHeroIsStrongEnoughAndTakesTheHumblestArts)
{
    const auto mate = addSwordsman("甲", 300);
    mate->f_isteammate = true;
    mate->f_exp = 2;
    addTemplate("甲", 1, 500)->f_full_gongli = 700;

    // One point short of the threshold: nothing may happen here, and 600 must then be enough. The
    // last update shows that the same rise is not granted again.
    hero()->f_gongli = 599;
    EXPECT_THAT(updateWorld(), testing::IsEmpty());
    hero()->f_gongli = 600;
    EXPECT_THAT(updateWorld(), testing::ElementsAre("卓甲"));
    EXPECT_EQ(mate->f_lvli, 350);
    EXPECT_EQ(artList(mate), "青萍剑4 吐纳法4 长拳4");
    EXPECT_THAT(updateWorld(), testing::IsEmpty());
}

TEST_F(YearlyWorld, AWashedTeammateGrowsByTheRecord)
{
    const auto mate = addSwordsman("甲", 300);
    mate->f_isteammate = true;
    mate->f_exp = 99;
    const auto washing = M_NPCXiSui::NewEntity();
    washing->f_juesename = "甲";
    washing->f_lv = 9;
    washing->f_lvli_up = 60;
    washing->f_gonglis = QList<int>(10, 0);

    updateWorld();
    updateWorld();
    // The record starts at level 9 and stops at 10 although two years pass. The attribute follows
    // from the level: 300 + 10 × 60 = 900.
    EXPECT_EQ(std::tuple(washing->f_lv, mate->f_lv, mate->f_lvli), std::tuple(10, 10, 900));
}

TEST_F(YearlyWorld, OutgrownAndStolenGearIsReplacedAndItsBonusesComeOffOnce)
{
    const auto npc = addSwordsman("甲", 400);
    npc->f_area = "山门";
    arm(npc, "一阶长剑");
    updateWorld();
    const auto forged = findGear(npc->f_wq_uid);
    EXPECT_EQ(forged->f_rare, ItemRare::二阶);
    // The first sword gave 10 and the new one gives 20. A total of 30 would mean that the old
    // bonus had stayed on.
    EXPECT_EQ(npc->f_lvli_plus, 20);

    // Plays the theft: the sword changes owner and its bonus comes off, but f_wq_uid still points
    // to it. The update must notice the foreign owner and must not take the bonus off again, or
    // the total would end below 20.
    forged->f_juesename = heroKey;
    ChangeZhuangBei(npc, forged, {});
    updateWorld();
    EXPECT_EQ(findGear(npc->f_wq_uid)->f_juesename, "甲");
    EXPECT_EQ(npc->f_lvli_plus, 20);
}

TEST_F(YearlyWorld, ShopsLoseEverythingAndRestockByChance)
{
    for (const auto& [name, odds] : {std::pair("常备", 1.0f), {"绝迹", 0.0f}}) {
        const auto good = M_Shop::NewEntity();
        good->f_juesename = "掌柜_shop";
        good->f_daojuname = addItem(name, ItemType::草药)->f_name;
        good->f_minqty = good->f_maxqty = 3;
        good->f_chuxianjilv = odds;
    }
    // Old stock of a good whose odds are 0: it can only vanish, which proves that the shelves are
    // cleared before restocking.
    AddToXingNang(M_GItem::GetEntity("绝迹"), "掌柜_shop", 9);

    updateWorld();
    const auto stock = itemsOf("掌柜_shop");
    ASSERT_EQ(stock.size(), 1u);
    EXPECT_EQ(stock[0]->f_daojuname, "常备");
    EXPECT_EQ(stock[0]->f_qty, 3);
}

TEST_F(YearlyWorld, FameRisesOneGradeAYearAndOnlyAboveTheCeiling)
{
    hero()->f_gongli = 1000;
    updateWorld();
    EXPECT_EQ(hero()->f_dengji, Dengji::江湖新秀);
    // Far more power than the next grade asks for, yet one update may lift the hero by a single
    // grade.
    hero()->f_gongli = 60000;
    updateWorld();
    EXPECT_EQ(hero()->f_dengji, Dengji::江湖少侠);
}

} // namespace
} // namespace liunian
