/*
 * Starts fights through GameBattle's entries and checks what they set up beforehand and settle
 * afterwards. Some entries lead straight to battleParams() and battleInfo(); others wait in a
 * window until companions are picked and ChuZhan() is called. The outcome then comes from
 * fights::win() or fights::lose(), and the tests read what changed in the rows of the hero, the
 * foe and the bystanders. Fame and loot are also tested by direct calls, without a fight.
 */
#include "battle/GameBattle.h"
#include "battle/ScenesParam.h"
#include "battle/battle_growth.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/power_windows.h"
#include "screens/battle/ChuZhanWindow.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

using ScenesParam::battleInfo;
using ScenesParam::battleParams;
using testing::ElementsAre;

class AroundAFight : public GameTest {
protected:
    AroundAFight()
    {
        beginLife();
        foe = stranger();
    }

    static Row<M_Npc> stranger() { return createStranger(PowerWindow::between(3000, 6000)); }
    // Dereferences without a check, so call it only after an entry that opens the window, such as
    // Quest_3v1 or XiJi.
    static ChuZhanWindow& window() { return *findScreen<ChuZhanWindow>(); }

    // Strongest first.
    static Rows<M_Npc> recruit(int count)
    {
        Rows<M_Npc> team;
        for (int i = 0; i < count; ++i) {
            team.push_back(stranger());
            team.back()->f_isteammate = true;
            team.back()->f_gongli = 9000 - i;
        }
        return team;
    }

    // Assigned in the constructor's body, after beginLife(); a default initializer here would
    // create the stranger before the life has begun.
    Row<M_Npc> foe;
};

TEST_F(AroundAFight, ABeastSpotFieldsUpToThreeAndAnEmptyOneIsRefused)
{
    // For a beast spot f_exp is the number of beasts: 0 starts nothing, 2 fields both and 5 is cut
    // to 3.
    foe->f_exp = 0;
    GameBattle::YeGuai(foe);
    EXPECT_FALSE(battleInfo());
    EXPECT_FALSE(findScreen<ChuZhanWindow>());

    for (const auto& [beasts, fielded] : {std::pair{2, 2u}, std::pair{5, 3u}}) {
        foe->f_exp = beasts;
        GameBattle::YeGuai(foe);
        EXPECT_EQ(battleParams()->duiShou.size(), fielded);
    }
}

TEST_F(AroundAFight, EntriesDifferInWhoFightsAndWhoIsScaled)
{
    // At this difficulty Quest_2v1 must raise the foe's lvLi above what Event_2v1 gives the same
    // row.
    option()->f_diffcult = Difficult::困难;
    const Row<M_Npc> other = stranger();

    GameBattle::Event_2v1(other, foe, "");
    const int plain = battleParams()->duiShou[0].lvLi;
    GameBattle::Quest_2v1(other, foe, "");
    EXPECT_GT(battleParams()->duiShou[0].lvLi, plain);

    GameBattle::Quest_1v1(other, foe, "");
    EXPECT_EQ(battleParams()->zhuJue.name(), fullName(other));
    EXPECT_EQ(battleInfo()->npc, foe);

    // A friend's name that matches nobody is passed over, so the second opponent is the one named
    // in f_friend2.
    foe->f_friend1 = "查无此人";
    foe->f_friend2 = other->f_name;
    GameBattle::XiJi(foe);
    ASSERT_EQ(battleParams()->duiShou.size(), 2u);
    EXPECT_EQ(battleParams()->duiShou[1].name(), fullName(other));
}

TEST_F(AroundAFight, SmallFightsRememberTheirCompanionsAndLargeOnesFillUp)
{
    const Rows<M_Npc> team = recruit(8);
    GameBattle::Quest_3v1(foe, "");
    // Two companions fill a three-a-side fight: 0 and 7 get in, and 5 is turned away with the
    // message below.
    for (const int i : {0, 7, 5})
        window().SelectDuiYou(i);
    EXPECT_EQ(talk::results(), "出战人数已满");
    // Choosing 0 again takes it out, which makes room for 5. The picks are now 7 and 5, in that
    // order.
    window().SelectDuiYou(0);
    window().SelectDuiYou(5);
    window().ChuZhan();
    EXPECT_EQ(battleParams()->duiYou.at(0).name(), fullName(team[7]));
    fights::win();

    GameBattle::Event_7v7({foe}, "");
    // The remembered pair comes first, then the strongest of the others until six stand beside the
    // hero.
    EXPECT_THAT(window().chosen(), ElementsAre(5, 7, 0, 1, 2, 3));
    window().ChuZhan();
    fights::lose();

    // The six of the large fight were confirmed too, yet they must not replace the pair remembered
    // from the small one.
    GameBattle::Quest_3v1(foe, "");
    EXPECT_THAT(window().chosen(), ElementsAre(5, 7));
}

TEST_F(AroundAFight, AFightThatTheReceiverStartsIsKept)
{
    // The receiver runs while the first fight is being wound up. Clearing the battle's state after
    // it returns would wipe out the new fight and the flag set here.
    GameBattle::Custom_1v1(foe, [this](bool isWin) {
        EXPECT_TRUE(isWin);
        ScenesParam::IsDeadBattle() = true;
        GameBattle::Quest_3v1(foe, "再战");
    });
    fights::win();
    ASSERT_TRUE(battleInfo());
    EXPECT_EQ(battleInfo()->missionMsg, "再战");
    EXPECT_TRUE(ScenesParam::IsDeadBattle());
}

TEST_F(AroundAFight, FameFollowsHowSurprisingTheOutcomeIs)
{
    struct Case {
        int foePower;
        bool isWin;
        int before;
        int after;
    };
    hero()->f_gongli = 10000;
    // Against 10000, beating the stronger foe earns 3 and losing to it costs 1; the weaker one
    // earns 1 or costs 2. The cases at 99 and 1 check that fame stays within 0 and 100.
    for (const Case& c : {Case{16001, true, 50, 53},
                          {16001, true, 99, 100},
                          {16001, false, 50, 49},
                          {4000, true, 50, 51},
                          {4000, false, 50, 48},
                          {4000, false, 1, 0},
                          {10000, true, 50, 50},
                          {10000, false, 50, 49}}) {
        foe->f_gongli = c.foePower;
        hero()->f_mingsheng = c.before;
        GameBattle::zhuJueMingSheng(foe, c.isWin);
        EXPECT_EQ(hero()->f_mingsheng, c.after) << c.foePower << (c.isWin ? " won" : " lost");
    }
}

TEST_F(AroundAFight, EveryBandOfLootHasSomethingToDrop)
{
    for (const int power : {0, 500, 2000, 4000, 7000, 15000, 30000, 35000, 55000}) {
        const size_t before = heroItems().size();
        for (int roll = 0; roll < 10; ++roll)
            GameBattle::rollLoot(GameBattle::lootGrades(power));
        // Ten rolls need only yield one new entry between them. This has to stop the test on
        // failure, since back() below would otherwise read an older item or an empty list.
        ASSERT_GT(heroItems().size(), before) << power;
        EXPECT_THAT(GameBattle::lootGrades(power), testing::Contains(heroItems().back()->f_rare));
    }
}

TEST_F(AroundAFight, ASparTeachesThePartnersWeaponUpToTheCap)
{
    const Row<M_Npc> bystander = recruit(1)[0];
    bystander->f_exp = foe->f_qinmidu = 0;
    // The partner's weapon is a spear, so f_qiangbang is the weapon skill that should grow, from 5
    // up to the 12 set as f_wuxuexiuwei.
    foe->f_wq_uid = M_XingNang::FindEntity([](const M_XingNang& item) { return item.f_type == ItemType::枪; })->f_uid;
    hero()->f_wuxuexiuwei = 12;
    hero()->f_qiangbang = 5;
    hero()->f_quanzhang = hero()->f_neigong = 11;

    GameBattle::QieCuo(foe);
    fights::lose();
    EXPECT_EQ(foe->f_qinmidu, 25);
    EXPECT_EQ(hero()->f_xingdongli, 5);
    EXPECT_THAT((std::array{hero()->f_qiangbang, hero()->f_quanzhang, hero()->f_neigong}), testing::Each(12));
    // A teammate who took no part gains experience as well.
    EXPECT_EQ(bystander->f_exp, 1);
}

TEST_F(AroundAFight, AnAmbushMovesGoodsWithoutMakingOrLosingAny)
{
    const Row<M_GItem> pill = M_GItem::GetEntity("凝碧丹");
    const auto held = [&](const QString& owner) {
        // Looked up afresh on each call; an owner with no stack left counts as holding 0.
        const Row<M_XingNang> stack = findStack(owner, pill->f_name);
        return stack ? stack->f_qty : 0;
    };
    AddToXingNang(pill, foe->f_name, 50);
    foe->f_qinmidu = 50;
    foe->f_gold = 100;
    hero()->f_gold = 0;
    hero()->f_xiayi = -90;

    GameBattle::XiJi(foe);
    window().ChuZhan();
    fights::win();
    EXPECT_GT(held(heroKey), 0);
    // How many pills change hands is left open; only the sum of both holdings is fixed.
    EXPECT_EQ(held(heroKey) + held(foe->f_name), 50);
    EXPECT_THAT(hero()->f_gold, testing::AllOf(testing::Ge(25), testing::Lt(100)));
    EXPECT_EQ(foe->f_qinmidu, -100);
    EXPECT_EQ(hero()->f_xiayi, -100);
}

// Taken whole, the victim's stack joins the hero's own of the same thing, as a part taken does.
TEST_F(AroundAFight, AStackTakenWholeJoinsTheHerosOwn)
{
    const Row<M_GItem> pill = M_GItem::GetEntity("凝碧丹");
    AddToXingNang(pill, heroKey, 2);
    AddToXingNang(pill, foe->f_name, 1);

    GameBattle::XiJi(foe);
    window().ChuZhan();
    fights::win();
    const Rows<M_XingNang> stacks =
        M_XingNang::GroupEntities(heroKey, [&](const M_XingNang& item) { return item.f_daojuname == pill->f_name; });
    // Two rows of the same pill would show up here, even if their quantities added up to 3.
    ASSERT_EQ(stacks.size(), 1u);
    EXPECT_EQ(stacks.front()->f_qty, 3);
}

} // namespace
} // namespace liunian
