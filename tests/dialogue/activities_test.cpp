/*
 * Plays the activities that cost action points, money or goods and are reached by talking:
 * lessons, theft, gathering, exercise, a companion's training, healing and the washing with seeds.
 * A test first writes the table rows that decide the outcome, then walks the menus, and at last
 * reads the hero, the rows and the dialogue variables. Rows are live handles, so what is written
 * before a conversation governs it, and a menu that should reflect a later change is opened again
 * with meet(). The expected action points count down from the six that the hero starts with.
 */
#include "dialogue/TalkTest.h"
#include "dialogue/gathering.h"
#include "economy/training.h"
#include "life/ShangBing.h"
#include "life/bag_items.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class Activities : public TalkTest {
protected:
    // Leaves the character with so many manuals to teach, none of which asks for anything.
    static Rows<M_JiaoXue> makeTeacher(const QString& key, int count)
    {
        // The teacher's own courses are taken away first, so that exactly the chosen ones remain.
        M_JiaoXue::ForEachEntity([&](M_JiaoXue& course) {
            if (course.f_juesename == key)
                course.f_juesename.clear();
        });
        // Takes the first rows of the table whoever taught them, so a second call moves courses
        // from the teacher of the first. The count has to stay within the table, as the loop
        // writes through each entry.
        Rows<M_JiaoXue> courses = M_JiaoXue::FindEntities();
        courses.resize(count);
        for (const auto& course : courses) {
            course->f_juesename = key;
            course->f_qianzhi.clear();
            course->f_wuyi = course->f_lvli = course->f_gengu = course->f_tipo = course->f_shenfa = 0;
        }
        return courses;
    }

    // The four attributes get the same base and the same rate, so that a test can work out sums
    // over them and bring them to a limit together.
    static Row<M_Npc> washable(float rate, int lv)
    {
        option()->f_diffcult = Difficult::困难;
        const auto npc = companion("谷虚");
        npc->f_lv = lv;
        npc->f_lvli_0 = npc->f_gengu_0 = npc->f_tipo_0 = npc->f_shenfa_0 = 100;
        npc->f_lvli_up = npc->f_gengu_up = npc->f_tipo_up = npc->f_shenfa_up = rate;
        return npc;
    }
};

TEST_F(Activities, LessonsAddUpToTheManualAndOpenTheNext)
{
    const auto courses = makeTeacher("谷虚", 2);
    // The second manual now depends on the first, so the menu of two choices below holds a single
    // manual and one other entry.
    courses[1]->f_qianzhi = courses[0]->f_mijiname;
    courses[0]->f_jindu = 8;
    courses[0]->f_tipo = 9999;
    const QString title = M_GItem::GetEntity(courses[0]->f_mijiname)->f_chnname;

    meet("谷虚");
    talk::choose("学习武功");
    EXPECT_EQ(talk::choices().size(), 2);
    talk::choose(title);
    EXPECT_THAT(talk::listen(), AllOf(Says("一、体魄达到9999。"), Says("八成")));
    talk::choose("求教");
    // A lesson whose condition is unmet leaves the progress where it was, at eight tenths.
    EXPECT_EQ(courses[0]->f_jindu, 8);

    courses[0]->f_tipo = 0;
    const int gold = hero()->f_gold;
    choose({"学习武功", title, "求教"});
    // Progress stops at 10, and reaching it puts the manual in the bag. The lesson takes its price
    // and one action point, 6 to 5.
    EXPECT_EQ(courses[0]->f_jindu, 10);
    EXPECT_TRUE(findStack(heroKey, courses[0]->f_mijiname));
    EXPECT_EQ(hero()->f_gold, gold - courses[0]->f_cost);
    EXPECT_EQ(hero()->f_xingdongli, 5);
    // With the first manual finished, the second has its prerequisite and moves up into the first
    // slot.
    EXPECT_EQ(var("wugongname1").toString(), courses[1]->f_mijiname);
}

TEST_F(Activities, TheftCostsChivalryInPlaceOfMoneyAndNoManualOutstaysItsTeacher)
{
    makeTeacher("清业", 5);
    meet("清业");
    talk::choose("学习武功");
    // Five manuals and one other choice.
    EXPECT_EQ(talk::choices().size(), 6);

    const auto course = makeTeacher("谷虚", 1).front();
    hero()->f_gold = hero()->f_xiayi = 0;
    meet("谷虚");
    talk::choose("学习武功");
    // One manual and one other choice: the slots that the teacher of five had filled must not show
    // through here.
    EXPECT_EQ(talk::choices().size(), 2);
    choose({M_GItem::GetEntity(course->f_mijiname)->f_chnname, "偷师"});
    EXPECT_EQ(hero()->f_xiayi, -5);
    EXPECT_EQ(hero()->f_gold, 0);
    EXPECT_LE(course->f_jindu, 3);

    // Another 5 off would give -103, but chivalry stops at -100.
    hero()->f_xiayi = -98;
    talk::choose("偷师");
    EXPECT_EQ(hero()->f_xiayi, -100);
}

TEST_F(Activities, AModifierScalesBothEndsOfAYield)
{
    const auto source = M_CaiJi::GetEntity(0);
    const auto modifier = M_ShiJian::NewEntity();
    // The event row finds its sources by the activity's name and the name of the item type, so
    // both must match for the percentage to count.
    modifier->f_renwuname = "采集";
    modifier->f_strparam1 = enumName(source->f_itemtype);
    // Fractions are cut off, but a yield never falls below 1. At -46 percent, 10 and 25 become 5.4
    // and 13.5, hence 5 and 13; at -50 percent, 1 becomes 0.5 and is lifted to 1.
    for (const auto [percent, low, high, scaledLow, scaledHigh] :
         {std::array{-50, 1, 2, 1, 1}, {-46, 10, 25, 5, 13}, {50, 3, 7, 4, 10}}) {
        modifier->f_intparam1 = percent;
        source->f_qtymin = low;
        source->f_qtymax = high;
        EXPECT_EQ(GameDialogue::yieldOf(*source).low, scaledLow);
        EXPECT_EQ(GameDialogue::yieldOf(*source).high, scaledHigh);
    }
}

TEST_F(Activities, GatheringNeedsThePartysSkillAndExhaustsTheSpot)
{
    const auto source = M_CaiJi::FindEntity([](const M_CaiJi& row) { return row.f_npcname == "青石矿脉"; });
    const QString name = M_GItem::GetEntity(source->f_itemname)->f_chnname;
    // The spot asks for skill 2, which the hero, set to 0 below, lacks.
    source->f_yaoqiulv = source->f_caijinum = source->f_qtymin = 2;
    source->f_qtymax = 3;
    hero()->f_wakuang = hero()->f_wakuang_exp = 0;
    meet("青石矿脉");
    talk::listen();
    EXPECT_THAT(talk::choices(), testing::Contains(Says(name + "（需挖矿2级）")));
    talk::choose(name);
    EXPECT_THAT(talk::listen(), Says("只能就此作罢"));

    // The companion's skill of 4 opens the spot for the hero too.
    companion("谷虚")->f_wakuang = 4;
    choose({name, "开始", "开始"});
    EXPECT_THAT(talk::listen(), Says("取尽"));
    // Two rounds bring 2 each, the low end of the range, and use up the spot. They cost two
    // points, 6 to 4, so the refusal before them was free.
    EXPECT_EQ(findStack(heroKey, source->f_itemname)->f_qty, 4);
    EXPECT_EQ(hero()->f_wakuang, 1);
    EXPECT_EQ(hero()->f_xingdongli, 4);
}

TEST_F(Activities, ExerciseGivesLessAsAnAttributeGrows)
{
    for (const auto [value, least, most] : {std::array{99, 25, 35}, {100, 21, 29}, {499, 3, 7}, {1200, 1, 1}}) {
        std::set<int> gains;
        // Gains are random, so many are drawn for both ends of the range to turn up; the set is
        // sorted and gives them as its first and last entries.
        for (int draw = 0; draw < 200; ++draw)
            gains.insert(getShuXingUp(value));
        EXPECT_EQ(*gains.begin(), least);
        EXPECT_EQ(*gains.rbegin(), most);
    }

    // A single point is left, which shows that one exercise costs one.
    hero()->f_xingdongli = 1;
    meet("磨盘");
    talk::choose("根骨");
    talk::leave();
    EXPECT_THAT(hero()->f_gengu, AllOf(Ge(266), Le(274)));
    EXPECT_EQ(hero()->f_xingdongli, 0);
}

TEST_F(Activities, ACompanionTeachesMoreAsTheBondDeepens)
{
    // One short of the bond of 100, so the three requests below are turned down and cost nothing.
    const auto npc = companion("谷虚", 99);
    npc->f_rare = NPC_Rare::超凡;
    npc->f_tupotype = ShuXingType::身法;
    npc->f_duanzao = 1;
    hero()->f_duanzao = 0;
    // Sword skill may not pass f_wuxuexiuwei, here 3 above it, so the training later on ends
    // exactly there.
    hero()->f_wuxuexiuwei = hero()->f_daojian + 3;
    // The cap is 999 plus the hero's bonus. Ten points of room cut the breakthrough to +10, while
    // the companion gains 60.
    hero()->f_shenfa = 999 + hero()->f_shenfa_max_plus - 10;
    meet("谷虚");
    choose({"训练", "技艺请教", "突破"});
    EXPECT_EQ(hero()->f_xingdongli, 6);

    npc->f_qinmidu = 300;
    meet("谷虚");
    choose({"训练", "开始"});
    EXPECT_EQ(hero()->f_daojian, hero()->f_wuxuexiuwei);
    choose({"技艺请教", "锻造"});
    EXPECT_EQ(hero()->f_duanzao, 1);
    choose({"突破", "合力"});
    EXPECT_THAT(talk::results(), AllOf(Says("身法 +10"), Says("谷虚的身法 +60")));
    EXPECT_FALSE(offers("突破"));
    // Training, the craft lesson and the breakthrough cost one point each, 6 to 3.
    EXPECT_EQ(hero()->f_xingdongli, 3);
}

TEST_F(Activities, ThePhysicianCuresWhatIsWithinItsTerm)
{
    // A call need not add a new injury, so the loop goes by the number present and gives up after
    // 20 tries. The assertion below must come before the indexing.
    for (int count = 0; ShangBing::current().size() < 3 && count < 20; ++count)
        ShangBing::AddShangBing();
    const auto injuries = ShangBing::current();
    ASSERT_EQ(injuries.size(), 3);
    injuries[0]->f_chengdu = ShangBingChengDu::轻伤;
    injuries[1]->f_chengdu = ShangBingChengDu::致命伤;
    injuries[2]->f_nianxian = 0;
    hero()->f_gold = 2500;

    meet("胡青藤");
    talk::choose("疗伤");
    EXPECT_THAT(talk::listen(), Says("2贯500文"));
    talk::choose("医治");
    // The purse held exactly the price quoted, 2500. Two of the three injuries are gone, and for
    // the last no cure is offered.
    EXPECT_EQ(hero()->f_gold, 0);
    EXPECT_EQ(ShangBing::current().size(), 1);
    talk::choose("疗伤");
    EXPECT_FALSE(offers("医治"));
}

TEST_F(Activities, SeedsRaiseACompanionToTheNextGrade)
{
    const auto npc = washable(59, 0);
    const auto seeds = AddToXingNang(M_GItem::GetEntity("二阶菩提子"), heroKey, 1);
    // Counted before the washing, to show at the end that characters or arts made along the way
    // are gone again.
    const int people = M_Npc::CountEntities();
    const int arts = M_JSWugong::CountEntities();
    meet("谷虚");
    // The first meeting tells how many seeds are needed; the stack is set to that number, and the
    // second meeting builds the menu from it.
    seeds->f_qty = var("putiziqty").toInt();
    meet("谷虚");
    choose({"洗髓", seeds->f_qty > 1 ? QString("服%1颗").arg(seeds->f_qty) : "服一颗"});

    // The handle turns false because the emptied stack's row is deleted.
    EXPECT_FALSE(seeds);
    EXPECT_EQ(npc->f_rare, NPC_Rare::出众);
    const auto record = M_NPCXiSui::GetEntity(0);
    EXPECT_EQ(record->f_lv, 0);
    ASSERT_EQ(record->f_gonglis.size(), 11);
    EXPECT_GT(record->f_gonglis[10], record->f_gonglis[1]);
    EXPECT_EQ(M_Npc::CountEntities(), people);
    EXPECT_EQ(M_JSWugong::CountEntities(), arts);
}

TEST_F(Activities, WhatOverflowsOneAttributeGoesToTheOthers)
{
    const auto npc = washable(40, 3);
    // This attribute already stands at its limit of 89.9, so its share of the seed has to go
    // elsewhere.
    npc->f_lvli_up = 89.9f;
    const auto seed = M_GItem::GetEntity("二阶菩提子");
    seed->f_usevalue = 10;
    AddToXingNang(seed, heroKey, 1);
    meet("谷虚");
    choose({"洗髓", "服一颗"});

    const M_NPCXiSui& record = *M_NPCXiSui::GetEntity(0);
    EXPECT_FLOAT_EQ(record.f_lvli_up, 89.9f);
    // The other three start at 40 each, 120 in all, and take the whole gain of 4. The tolerance
    // leaves room for rounding.
    EXPECT_NEAR(record.f_gengu_up + record.f_tipo_up + record.f_shenfa_up, 124, 0.15);
    // Washing lowers the level by one, 3 to 2; in the test before, a level of 0 stayed 0.
    EXPECT_EQ(record.f_lv, 2);
}

TEST_F(Activities, SeedsAreNotOfferedToThoseWhoCannotGrow)
{
    // The rate must lie above 0 and below 89.9. As washable() sets the four alike, no attribute
    // has room left at the limit.
    for (const auto& [rate, isOffered] : {std::pair(0.0f, false), {89.8f, true}, {89.9f, false}}) {
        washable(rate, 1);
        meet("谷虚");
        EXPECT_EQ(offers("洗髓"), isOffered) << rate;
    }
}

} // namespace
} // namespace liunian
