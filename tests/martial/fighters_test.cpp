/*
 * Tests how table rows become fighters and how their arts, weapons and engravings combine. The
 * first group builds DuiShou, JueSe and BattleParams objects from adjusted rows or bare values and
 * checks attributes, weapon swaps, attack areas and the judgement of a fight. The Chains fixture
 * replaces the chain table with five rows, then grows a list of arts and a list of gear and asks
 * which chains they reach.
 */
#include "battle/ScenesParam.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "martial/ZhaoShi.h"
#include "martial/chains.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

using namespace testing;
using Fighters = GameTest;

TEST_F(Fighters, OpponentsAreScaledByDifficultyWithHalvesToEven)
{
    const auto npc = M_Npc::GetEntity(instructorKey);
    // The results fit a factor of 1.1: 16.5 rounds to the even 16 and 27.5 to the even 28. For the
    // third, 5 - 8 is negative and ends at 0.
    npc->f_lvli = 15, npc->f_gengu = 25, npc->f_tipo = 5;
    npc->f_lvli_plus = 0, npc->f_gengu_plus = 0, npc->f_tipo_plus = -8;
    option()->f_diffcult = Difficult::困难;
    const DuiShou foe(npc);
    EXPECT_THAT((std::array{foe.lvLi, foe.jinGu, foe.tiPo}), ElementsAre(16, 28, 0));
}

TEST_F(Fighters, TheHeroCanSwitchOnlyToAWeaponThatIsThere)
{
    const auto sword = CreateZhuangBei(
        M_PeiFang::FindEntity([](const M_PeiFang& recipe) { return recipe.f_chanwutype == ItemType::剑; }));
    hero()->f_wq1_uid.clear();
    hero()->f_wq2_uid = sword->f_uid;

    // The second slot is already in hand and the first is empty, so there is nothing to switch to.
    hero()->f_wuqiswap = 1;
    EXPECT_FALSE(JueSe(hero()).canSwapWuqi());
    // The empty first slot means bare fists, and the sword in the second can be drawn.
    hero()->f_wuqiswap = 0;
    JueSe fighter(hero());
    EXPECT_EQ(fighter.wuQi.bingQi, BingQiType::拳);
    ASSERT_TRUE(fighter.canSwapWuqi());
    fighter.swapWuqi();
    EXPECT_EQ(fighter.wuQi.bingQi, BingQiType::剑);
}

TEST_F(Fighters, EveryCharacterOfTheDesignCanFight)
{
    for (const auto& npc : M_Npc::FindEntities()) {
        // Arts without moves are exempt; an art with moves but no reach could never hit.
        for (const WuGong& art : JueSe(npc).wuGongs)
            EXPECT_TRUE(!art.hasZhaoShi || art.attackArea.reach() > 0) << art.name.toStdString();
    }
}

TEST_F(Fighters, ARingGrowsWithALongWeaponAndKeepsItsThicknessWithAShortOne)
{
    ZhaoShiAttackArea ring;
    ring.squaldParam = {90, false, 200, 100};
    // The outer radius changes by 20 for each unit of length around 3.5. At 5.5 it grows from 200
    // to 240 and the inner one in proportion, from 100 to 120. At 1.5 both lose 40, which keeps
    // the thickness of 100. At -2.5 the inner radius would be -20 and stops at 0.
    for (const auto& [length, min, max] : {std::tuple(5.5f, 120, 240), {1.5f, 60, 160}, {-2.5f, 0, 80}}) {
        const ZhaoShiAttackArea fitted = ring.fittedTo({.name = "剑", .bingQi = BingQiType::剑, .length = length});
        EXPECT_NEAR(fitted.squaldParam.min, min, 0.01);
        EXPECT_NEAR(fitted.squaldParam.max, max, 0.01);
    }
    // The unfitted ring spans 100 to 200: 50 lies in its hole, while the outer edge itself counts
    // as covered.
    EXPECT_FALSE(ring.covers(50));
    EXPECT_TRUE(ring.covers(200));
}

TEST_F(Fighters, AFightIsJudgedByBothSidesPower)
{
    JueSe ours;
    ours.gongLi = 1000;
    // Against our 1000, a foe of 800 is easy and an equal one is neither easy nor a rematch.
    for (const auto& [power, grade, isEasy, isReBattle] :
         {std::tuple(800, 0, true, false), {1000, 0, false, false}, {1200, 2, false, true}}) {
        JueSe theirs;
        theirs.gongLi = power;
        theirs.dengJi = Dengji(grade);
        const ScenesParam::BattleParams params(ours, {}, {theirs}, {});
        EXPECT_EQ(params.isEasy, isEasy);
        EXPECT_EQ(params.isReBattle, isReBattle);
    }
}

class Chains : public GameTest {
protected:
    Chains()
    {
        // The design's own chains must go first, or they would appear among the expected names.
        M_GLianSuo::ForEachEntity([](const Row<M_GLianSuo>& row) { row.Delete(); });
        level("刚猛", LianSuo_MP::无, LianSuo_FG::刚猛, 1, 2);
        level("刚猛", LianSuo_MP::无, LianSuo_FG::刚猛, 2, 4);
        level("基础", LianSuo_MP::无, LianSuo_FG::基础, 1, 2);
        level("桃花岛", LianSuo_MP::桃花岛, LianSuo_FG::无, 1, 1);
        level("江湖", LianSuo_MP::江湖, LianSuo_FG::无, 1, 1);
    }

    static void level(const QString& name, LianSuo_MP sect, LianSuo_FG style, int lv, int qty)
    {
        const auto row = M_GLianSuo::NewEntity();
        // The level becomes part of the name, as in 刚猛2, so a test can tell which level was
        // reached.
        row->f_name = name + QString::number(lv);
        row->f_menpai = sect;
        row->f_fengge = style;
        row->f_lv = lv;
        row->f_qty = qty;
    }

    void learn(LianSuo_MP sect, LianSuo_FG style)
    {
        const auto art = arts.emplace_back(M_JSWugong::NewEntity());
        art->f_liansuo_mp = sect;
        art->f_liansuo_fg1 = style;
    }

    // Arts and gear are evaluated anew at each call, so a test can add to either between checks.
    QStringList reached() const
    {
        QStringList names;
        for (const auto& row : reachedChains(arts, gear))
            names.append(row->f_name);
        return names;
    }

    Rows<M_JSWugong> arts;
    Rows<M_XingNang> gear;
};

TEST_F(Chains, EngravingsCountAndTaoHuaDaoLowersWhatIsNeeded)
{
    learn(LianSuo_MP::无, LianSuo_FG::刚猛);
    learn(LianSuo_MP::无, LianSuo_FG::无);
    // One art of the style is short of the two that level 1 needs; the engraving below supplies
    // the second.
    EXPECT_THAT(reached(), IsEmpty());
    gear.emplace_back(M_XingNang::NewEntity())->f_mingke_fg = LianSuo_FG::刚猛;
    EXPECT_THAT(reached(), ElementsAre("刚猛1"));
    learn(LianSuo_MP::桃花岛, LianSuo_FG::刚猛);
    // Two arts and an engraving make three, and the 桃花岛 art makes up the fourth that level 2
    // needs. Level 1 is then no longer listed beside it.
    EXPECT_THAT(reached(), ElementsAre("刚猛2"));
    EXPECT_EQ(shownChains(arts, gear).back().count, 4);
}

TEST_F(Chains, JiangHuIsLostToASecondArtUntilJiChuOpensIt)
{
    learn(LianSuo_MP::江湖, LianSuo_FG::基础);
    EXPECT_THAT(reached(), ElementsAre("江湖1"));
    learn(LianSuo_MP::江湖, LianSuo_FG::无);
    // A second 江湖 art breaks the chain although its row asks for just one.
    EXPECT_THAT(reached(), IsEmpty());
    EXPECT_THAT(shownChains(arts, gear), SizeIs(1));
    learn(LianSuo_MP::无, LianSuo_FG::基础);
    // 基础 now counts two and meets its first level, which restores 江湖 in spite of the two arts; 基础1
    // itself is not listed.
    EXPECT_THAT(reached(), ElementsAre("江湖1"));
}

} // namespace
} // namespace liunian
