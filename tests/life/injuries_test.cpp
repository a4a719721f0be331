/*
 * Follows injuries from the blow to the cure: how they worsen, what they take from the hero, which
 * pill treats which injury, how the hero page lists them and when the blackout window closes. Each
 * test starts a fresh life in the fixture's constructor. Injuries come either from the game's own
 * AddShangBing, with its random outcome, or from addInjury, which sets the fields directly and
 * leaves the hero's figures alone.
 */
#include "life/ShangBing.h"

#include "engine/Clock.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "screens/life/ShouShangWindow.h"
#include "screens/life/ZhuJuePage.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class Injuries : public GameTest {
protected:
    Injuries() { beginLife(); }

    // The figures that an injury can lower, taken as one list to compare before and after. The
    // maximum age has to stay first, because a test reads it as element 0.
    static QList<int> figures()
    {
        const M_ZhuJue& z = *hero();
        return {z.f_maxold,      z.f_gongli1,       z.f_lvli_plus,     z.f_genfu_plus,     z.f_tipo_plus,
                z.f_shenfa_plus, z.f_lvli_max_plus, z.f_tipo_max_plus, z.f_gengu_max_plus, z.f_shenfa_max_plus};
    }

    // A term of 0 years stands for a permanent injury; the hero page shows it as 永久.
    static Row<M_ShangBing> addInjury(ShangBingType kind, ShangBingChengDu grade, int years)
    {
        auto injury = M_ShangBing::NewEntity();
        injury->f_type = kind;
        injury->f_buwei = ShangBingBuWei::胸背;
        injury->f_chengdu = grade;
        injury->f_nianxian = years;
        return injury;
    }

    // Begin opens a new set of results, so the returned text holds what this one pill did and
    // nothing from an earlier one.
    static QString take(UseType use, float strength)
    {
        const auto pill = M_GItem::NewEntity();
        pill->f_usetype = use;
        pill->f_usevalue = strength;
        GameResult::Begin();
        ShangBing::ChiYao(pill);
        return talk::results();
    }
};

TEST_F(Injuries, WorsenUntilEverySpotIsFatalAndCuresGiveEverythingBack)
{
    const auto healthy = figures();
    int blows = 0;
    for (; ShangBing::CanAddShangBing(); ++blows)
        ShangBing::AddShangBing();
    // Eight spots with three grades each take 24 blows. A further blow to a spot worsens the
    // injury there, so only eight rows exist.
    EXPECT_EQ(blows, 24);
    EXPECT_EQ(M_ShangBing::CountEntities(), 8);
    EXPECT_THAT(healthy[0] - hero()->f_maxold, testing::AllOf(testing::Ge(12), testing::Le(20)));
    EXPECT_THAT(-hero()->f_tipo_plus, testing::AllOf(testing::Ge(100), testing::Le(150)));

    // At this age a lost fight would surely hurt, as the next test shows; the answer is no only
    // because no spot can get worse.
    hero()->f_old = 100;
    EXPECT_FALSE(ShangBing::GetShangBing());

    for (const auto& injury : ShangBing::current())
        ShangBing::ZhiYu(injury);
    EXPECT_EQ(figures(), healthy);
}

TEST_F(Injuries, ALostFightHurtsAsOftenAsTheHeroIsOld)
{
    hero()->f_old = 0;
    EXPECT_FALSE(ShangBing::GetShangBing());
    hero()->f_old = 100;
    GameResult::Begin();
    EXPECT_TRUE(ShangBing::GetShangBing());
    EXPECT_TRUE(talk::results().contains("受了"));
    EXPECT_THAT(M_ShangBing::GetEntity(0)->f_nianxian, testing::AnyOf(2, 3));
}

TEST_F(Injuries, PillsPickTheirInjuryAndWeakOnesOnlyEaseIt)
{
    const auto fresh = addInjury(ShangBingType::外伤, ShangBingChengDu::轻伤, 2);
    const auto permanent = addInjury(ShangBingType::外伤, ShangBingChengDu::重伤, 0);
    EXPECT_EQ(take(UseType::治愈永久内伤, 2), "");
    EXPECT_EQ(take(UseType::治愈永久外伤, 1), "胸背的外伤症状减轻了");
    EXPECT_EQ(permanent->f_chengdu, ShangBingChengDu::轻伤);
    EXPECT_EQ(take(UseType::治愈永久外伤, 1), "胸背的外伤治好了");
    // The handle of a deleted row turns false, so this shows that the permanent injury is gone and
    // the fresh one untouched.
    EXPECT_TRUE(fresh && !permanent);
    // With no permanent injury left, the same kind of pill goes on to the one that has a term.
    take(UseType::治愈永久外伤, 2);
    EXPECT_FALSE(fresh);
}

TEST_F(Injuries, AreListedByKindOnTheHeroPage)
{
    const auto health = [] {
        QStringList cells;
        for (const QVariant& group : findScreen<ZhuJuePage>()->health())
            cells << group.toMap()["kind"].toString() << group.toMap()["lines"].toString();
        return cells.join('|');
    };
    EXPECT_EQ(health(), "身体健康|");

    addInjury(ShangBingType::内伤, ShangBingChengDu::轻伤, 0)->f_value1 = -12;
    const auto fracture = addInjury(ShangBingType::外伤, ShangBingChengDu::致命伤, 2);
    fracture->f_value1 = -120;
    fracture->f_value2 = -40;
    // External injuries come first although the internal one was added before them.
    EXPECT_EQ(health(), "外伤|胸背骨折（2年）：体魄-120，体魄最大值-40|内伤|胸背淤阻（永久）：体魄最大值-12");
}

TEST_F(Injuries, TheBlackoutEndsByItselfAndThenTellsTheQuests)
{
    const auto hasInjuryQuest = [] {
        return bool(M_RenWu::FindEntity([](const M_RenWu& quest) { return quest.f_questtype == QuestType::伤病; }));
    };
    // The cure removes the injury but not its quest, which has to last until the blackout ends.
    ShangBing::AddShangBing();
    ShangBing::ZhiYu(ShangBing::current().front());

    // As the rules open it: the window answers their call.
    ShangBing::blackout(BattleType::任务, "服用丹药");
    ASSERT_TRUE(findScreen<ShouShangWindow>());
    // The window closes at 12 on the clock; stopping at 11 shows that neither it nor the quest
    // ends early.
    Clock::advance(11);
    EXPECT_TRUE(GameWindow::isShowing());
    EXPECT_TRUE(hasInjuryQuest());
    Clock::advance(1);
    EXPECT_FALSE(GameWindow::isShowing());
    EXPECT_FALSE(hasInjuryQuest());
}

} // namespace
} // namespace liunian
