#include "battle/screens/ChuZhanWindow.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/screens/DialogPage.h"
#include "encounters/affairs/AffairClass.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/stakes.h"
#include "engine/Clock.h"
#include "engine/Stage.h"
#include "engine/rich_text.h"
#include "life/hero.h"
#include "life/side_strength.h"
#include "persistence/DB.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

class FightAffairs : public GameTest {
protected:
    void beginGrownLife(const LifeSetup& setup = {.age = 30})
    {
        beginLife(setup);
        hero()->f_gongli = 6000;
        hero()->f_mingsheng = 50;
        hero()->f_xiayi = 0;
    }

    static Row<M_ShiJian> row(AffairType type)
    {
        return M_ShiJian::FindEntity([&](const M_ShiJian& affair) { return affair.f_affairtype == type; });
    }
    static int weightOf(AffairType type) { return makeAffair(type)->GetPetcent(); }
    static Row<M_Npc> target(AffairType type) { return M_Npc::GetEntity(row(type)->f_missiontarget); }

    static void talkTo(const Row<M_Npc>& npc) { GameDialogue::TalkTo(npc); }
};

// Before the player takes a fight up, the name card tells the other side as a whole, and the hero's; the companion
// window tells it again as the companions are chosen.
TEST_F(FightAffairs, TheNameCardTellsTheWholeOtherSideAndWhoStandsWithTheHero)
{
    beginGrownLife();
    const auto card = [] { return overlay<DialogPage>().property("speaker").toMap(); };

    ASSERT_TRUE(GameAffair::begin(AffairType::土豪));
    const int guards = 3 * powerAsFoe(M_Npc::GetEntity(row(AffairType::土豪)->f_strparam1));
    for (const int heroPower : {guards * 2, guards / 2}) {
        hero()->f_gongli = heroPower;
        talkTo(target(AffairType::土豪));
        talk::listen();
        EXPECT_EQ(card()["strength"].toString(), QString("对方三人 功力共 %1 · 你 %2").arg(guards).arg(heroPower));
        EXPECT_EQ(card()["isStronger"].toBool(), guards > heroPower);
        talk::leave();
    }
    talkTo(target(AffairType::土豪));
    talk::choose("十条命");
    auto* companions = findScreen<ChuZhanWindow>();
    ASSERT_TRUE(companions);
    EXPECT_EQ(companions->property("strength").toString(),
              QString("对方三人 功力共 %1 · 你 %2").arg(guards).arg(heroPowerInHand()));
    EXPECT_EQ(companions->property("isOutmatched").toBool(), guards > heroPowerInHand());
    fights::win();
    talk::leave();

    // The one who asks for shelter fights beside the hero against the avenger.
    ASSERT_TRUE(GameAffair::begin(AffairType::寻求庇护));
    const Row<M_Npc> guest = target(AffairType::寻求庇护);
    talkTo(guest);
    talk::listen();
    EXPECT_THAT(
        card()["strength"].toString().toStdString(),
        testing::MatchesRegex("对方 功力 [0-9]+ · 你方两人 共 " + std::to_string(hero()->f_gongli + guest->f_gongli)));
    talk::leave();

    // One against one, the card reads as it always did.
    ASSERT_TRUE(GameAffair::begin(AffairType::擂台));
    const Row<M_Npc> fighter = target(AffairType::擂台);
    talkTo(fighter);
    talk::listen();
    EXPECT_EQ(card()["strength"].toString(), QString("功力 %1 · 你 %2").arg(powerAsFoe(fighter)).arg(hero()->f_gongli));
}

// A kind, the words of the choice that starts its fight, and its steps after a win and after a defeat.
struct Story {
    AffairType kind;
    const char* fightChoice;
    int winStep;
    int lossStep;
    int otherWinStep = -1; // A win that may yet come to nothing.
    bool isLeader = false;
};

void PrintTo(const Story& story, std::ostream* out)
{
    *out << enumName(story.kind).toStdString() << " " << story.fightChoice;
}

class EveryFightAffair : public FightAffairs, public testing::WithParamInterface<std::tuple<Story, bool>> {};

TEST_P(EveryFightAffair, PlaysThroughItsConversationAndLeavesNobodyBehind)
{
    const auto& [story, isWin] = GetParam();
    beginGrownLife({.age = 30, .rank = story.isLeader ? DiWei::掌门 : DiWei{1}});
    const int characters = M_Npc::CountEntities();
    const int arts = M_JSWugong::CountEntities();

    ASSERT_TRUE(GameAffair::begin(story.kind));
    EXPECT_FALSE(toPlainText(row(story.kind)->f_detail).contains("<"));
    talkTo(target(story.kind));
    talk::choose(story.fightChoice);
    ASSERT_TRUE(fights::isPending());
    EXPECT_EQ(hero()->f_xingdongli, 6) << "the action point goes when the fight comes back";
    isWin ? fights::win() : fights::lose();
    EXPECT_TRUE(talk::results().contains(isWin ? "击败了" : "败给了")) << talk::results().toStdString();
    const int step = GameDialogue::variable("step").toInt();
    EXPECT_TRUE(step == (isWin ? story.winStep : story.lossStep) || (isWin && step == story.otherWinStep)) << step;
    EXPECT_EQ(hero()->f_xingdongli, story.kind == AffairType::偷秘笈 ? 6 : 5);

    // Quitting between the fight and its end leaves the affair as it was: it may be taken up from the start.
    quitAndContinue();
    talkTo(target(story.kind));
    EXPECT_EQ(GameDialogue::variable("step"), 0);
    talk::leave();
    EXPECT_FALSE(row(story.kind)->f_isfinish);

    GameAffair::nextYear();
    EXPECT_FALSE(row(story.kind));
    EXPECT_EQ(M_Npc::CountEntities(), characters);
    EXPECT_EQ(M_JSWugong::CountEntities(), arts);
}

TEST_P(EveryFightAffair, EndsWithItsClosingConversation)
{
    const auto& [story, isWin] = GetParam();
    beginGrownLife({.age = 30, .rank = story.isLeader ? DiWei::掌门 : DiWei{1}});
    const int characters = M_Npc::CountEntities();

    ASSERT_TRUE(GameAffair::begin(story.kind));
    talkTo(target(story.kind));
    talk::choose(story.fightChoice);
    isWin ? fights::win() : fights::lose();
    talk::leave();
    EXPECT_TRUE(row(story.kind)->f_isfinish);
    EXPECT_EQ(M_Npc::CountEntities(), characters);
    EXPECT_FALSE(DB::canUndo());
}

INSTANTIATE_TEST_SUITE_P(
    , EveryFightAffair,
    testing::Combine(testing::Values(Story{AffairType::帮手, "讨回", 1, 2}, Story{AffairType::帮手, "赶走", 1, 2},
                                     Story{AffairType::帮手, "收着", 3, 4}, Story{AffairType::大盗, "见官", 1, 2},
                                     Story{AffairType::疯子, "制住", 1, 2}, Story{AffairType::劫镖1, "护住", 1, 3},
                                     Story{AffairType::劫镖1, "见者有份", 2, 3}, Story{AffairType::劫镖2, "留下", 1, 2},
                                     Story{AffairType::擂台, "上台", 1, 2}, Story{AffairType::欺压良民, "教训", 1, 2},
                                     Story{AffairType::寻求庇护, "有我在", 1, 2},
                                     Story{AffairType::土豪, "十条命", 1, 2},
                                     Story{AffairType::偷秘笈, "放倒", 4, 6, 5},
                                     Story{AffairType::大魔头, "决一死战", 1, 2, -1, true},
                                     Story{AffairType::关外国师, "迎敌", 1, 2, -1, true},
                                     Story{AffairType::正邪, "除害", 1, 2}, Story{AffairType::正邪, "一臂之力", 1, 2},
                                     Story{AffairType::正邪, "打赢我", 3, 2}),
                     testing::Bool()));

} // namespace
} // namespace liunian
