/*
 * Checks the generators that give characters their attributes, life skills, arts and measured
 * power, and the passes that fill the tables of names, invitations and bonds. The tests build bare
 * characters in the loaded design data, run a generator on them and read the result back from the
 * same row.
 */
#include "life/GongLi.h"
#include "life/characters.h"
#include "support/GameTest.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/quests.h"
#include "tables/tables.h"
#include "tools/generators/MingZi.h"
#include "tools/generators/NPCGongLiTest.h"
#include "tools/generators/NPCLayer.h"
#include "tools/generators/QingYuanTest.h"
#include "tools/generators/YaoQingTest.h"
#include "tools/generators/cast.h"

namespace liunian {
namespace {

// Supplies a bare swordsman under a key of the test's choice, or one already fitted to a given
// power.
class CharacterGenerators : public GameTest {
protected:
    static Row<M_Npc> newcomer(const QString& key)
    {
        auto npc = M_Npc::NewEntity();
        npc->f_name = key;
        npc->f_type = JueSeType::龙套;
        npc->f_bingqitype = BingQiType::剑;
        npc->f_wugongtype = NPC_WuGongType::江湖剑;
        npc->f_wuqiname = "长剑";
        npc->f_fangjuname = "皮甲";
        return npc;
    }

    static Row<M_Npc> fighter(const QString& key, int power)
    {
        auto npc = newcomer(key);
        npc->f_gongli = power;
        // Works from the power in the row, which therefore has to be set first.
        fitToPower(npc);
        return npc;
    }
};

TEST_F(CharacterGenerators, GrowthAboveTheCapGoesToTheOtherAttributes)
{
    const auto npc = newcomer("试");
    npc->f_changzhangtype = NPC_ChengZhangType::膂力;
    npc->f_chushizhi = npc->f_zuizhongzhi = 900;
    NPCLayer(npc).attrRandom();
    EXPECT_EQ(npc->f_lv, 10);
    EXPECT_EQ(npc->f_lvli, 999);
    // An average of 900 makes 4 x 900 = 3600 in all. Strength stops at 999, so the other three
    // share the remaining 2601, give or take the rounding.
    EXPECT_NEAR(npc->f_lvli + npc->f_gengu + npc->f_tipo + npc->f_shenfa, 3600, 2);
    EXPECT_EQ(npc->f_rare, NPC_Rare::超凡);

    // An average of 1200 would need 4800, more than four attributes can hold at 999 each, so the
    // others end full as well.
    npc->f_chushizhi = 999;
    npc->f_zuizhongzhi = 1200;
    NPCLayer(npc).attrRandom();
    EXPECT_EQ(npc->f_gengu + npc->f_tipo + npc->f_shenfa, 3 * 999);

    // An end value equal to the starting average gives level 0, although the start value is still
    // 999.
    npc->f_zuizhongzhi = NPCLayer::startingAverage;
    NPCLayer(npc).attrRandom();
    EXPECT_EQ(npc->f_lv, 0);
}

TEST_F(CharacterGenerators, LifeSkillsSurviveAFullyGrownCharacterAndAnEmptyBag)
{
    const auto npc = newcomer("试");
    npc->f_dengji = Dengji::绝世高人;
    NPCLayer editor(npc);
    for (int roll = 0; roll < 100; ++roll) {
        // Alternates between the two ends of growth. At the full level no growth is left, and the
        // gain must be a finite number even there.
        npc->f_lv = roll % 2 == 0 ? 0 : fullyGrownLevel;
        editor.jiyiRandom();
        for (const GrowingColumn& skill : lifeSkillColumns) {
            ASSERT_TRUE(std::isfinite((*npc).*skill.gain));
            // Rolled skills stay at 4 or below, since a skill of 5 marks a special talent, as the
            // next test shows.
            ASSERT_LE(editor.skillMax(skill), 4);
        }
    }
}

TEST_F(CharacterGenerators, AMasteredTradeIsASpecialTalentUntilItIsTakenBack)
{
    const auto npc = newcomer("试");
    npc->f_zuizhongzhi = 700;
    NPCLayer editor(npc);
    const GrowingColumn& mining = lifeSkillColumns[0];

    // Adding 9 stops at the highest skill, 5, and raises the grade with it.
    editor.changeSkill(mining, 9);
    EXPECT_EQ(npc->f_wakuang, 5);
    EXPECT_EQ(npc->f_rare, NPC_Rare::特殊);

    editor.changeSkillMax(mining, -1);
    EXPECT_EQ(npc->f_wakuang, 4);
    // Without the talent, the grade is again the one that goes with an end value of 700.
    EXPECT_EQ(npc->f_rare, NPC_Rare::出众);
}

TEST_F(CharacterGenerators, AStoryFighterIsBakedToItsPower)
{
    for (const int power : {120, 500, 4000, 10'000, 40'000, 70'000}) {
        // Arts are found by the character's name, so each power gets a key of its own.
        const auto npc = fighter("试" + QString::number(power), power);
        // Counts the power afresh from the character, so that the check does not just read back
        // the figure that was asked for.
        GongLi::Count(npc);
        EXPECT_NEAR(npc->f_gongli, power, power * 0.02);
        EXPECT_GE(artsOf(npc->f_name).size(), 2u);
    }
}

TEST_F(CharacterGenerators, MeasuringALevelLeavesTheCharacterAloneAndKeysApart)
{
    // These keys are chosen to collide: 甲 at level 11 and 甲1 at level 1 both read 甲11 when key and
    // level are simply joined.
    const auto first = fighter("甲", 4000);
    const auto second = fighter("甲1", 4000);
    const QByteArray world = tableStore().snapshot();
    const int rows = M_NpcGongLi::CountEntities();

    for (int run = 0; run < 2; ++run) {
        NPCGongLiTest::ToLv(first, 11);
        NPCGongLiTest::ToLv(second, 1);
    }
    // The snapshot stays equal although two measurement rows were added, so those rows are no part
    // of it.
    EXPECT_TRUE(tableStore().snapshot() == world);
    // Two runs for two characters add two rows, not four: measuring again reuses the row.
    EXPECT_EQ(M_NpcGongLi::CountEntities(), rows + 2);
    EXPECT_EQ(M_NpcGongLi::GetEntity("甲11")->f_juesename, "甲");
    EXPECT_NE(levelRowOf("甲1", 1)->f_name, "甲11");
}

TEST_F(CharacterGenerators, RunningThePassesAgainAddsNothing)
{
    const auto counts = [] {
        return std::vector{M_Xing::CountEntities(), M_Ming::CountEntities(), M_GYaoQing::CountEntities(),
                           M_QingYuan::CountEntities()};
    };
    // Taken from the loaded design data, in which these passes have already left their rows.
    const auto before = counts();
    MingZi::fillNamePools();
    YaoQingTest::p1();
    QingYuanTest::p2();
    EXPECT_EQ(counts(), before);
}

TEST_F(CharacterGenerators, ConditionsOfPowerAreRoundFigures)
{
    // Figures are rounded down, in coarser steps as the power grows: 2999 gives 2500, but 67890
    // gives 60000. The exception is 150, which is raised to 200.
    const std::pair<int, int> cases[] = {{67890, 60000}, {45678, 45000}, {12345, 12000}, {3001, 3000},
                                         {2999, 2500},   {999, 800},     {150, 200}};
    for (const auto& [power, rounded] : cases)
        EXPECT_EQ(YaoQingTest::roundedPower(power), rounded) << power;
}

} // namespace
} // namespace liunian
