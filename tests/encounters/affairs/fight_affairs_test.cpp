#include "battle/GameBattle.h"
#include "battle/ScenesParam.h"
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/AffairClass.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/stakes.h"
#include "engine/Clock.h"
#include "engine/Stage.h"
#include "engine/rich_text.h"
#include "life/hero.h"
#include "life/side_strength.h"
#include "persistence/DB.h"
#include "screens/battle/ChuZhanWindow.h"
#include "screens/dialogue/DialogPage.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/sects.h"

#include <QRegularExpression>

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
        // The fight gives the hero the better weapon's figure, whichever is in hand and whatever the record.
        hero()->f_gongli = 10 * heroPower;
        hero()->f_gongli1 = heroPower;
        hero()->f_gongli2 = heroPower / 3;
        hero()->f_wuqiswap = 1;
        talkTo(target(AffairType::土豪));
        talk::listen();
        // The figures first; then the odds, as the fight fought out unseen gives them, which also colour the card.
        const QStringList lines = card()["strength"].toString().split('\n');
        EXPECT_EQ(lines.value(0), QString("对方三人 功力共 %1 · 你 %2").arg(guards).arg(heroPower));
        EXPECT_TRUE(lines.value(1).endsWith("胜算") || lines.value(1).contains("胜算约"));
        EXPECT_EQ(card()["isStronger"].toBool(), lines.value(1).contains("几无胜算"));
        talk::leave();
    }
    talkTo(target(AffairType::土豪));
    talk::choose("十条命");
    auto* companions = findScreen<ChuZhanWindow>();
    ASSERT_TRUE(companions);
    // The picker's column is narrow, so it sets each side on a line of its own.
    EXPECT_EQ(companions->property("strength").toString().split('\n').mid(0, 2),
              QStringList({QString("对方三人 功力共 %1").arg(guards), QString("你 %1").arg(guards / 2)}));
    EXPECT_EQ(companions->property("isOutmatched").toBool(), true);
    EXPECT_EQ(ScenesParam::battleParams()->zhuJue.gongLi, guards / 2) << "the figure that the fight compares";
    fights::win();
    talk::leave();

    // The one who asks for shelter fights beside the hero against the avenger.
    ASSERT_TRUE(GameAffair::begin(AffairType::寻求庇护));
    const Row<M_Npc> guest = target(AffairType::寻求庇护);
    talkTo(guest);
    talk::listen();
    EXPECT_THAT(card()["strength"].toString().toStdString(), testing::StartsWith("对方 功力 "));
    EXPECT_THAT(card()["strength"].toString().split('\n').value(0).toStdString(),
                testing::MatchesRegex("对方 功力 [0-9]+ · 你方两人 共 " +
                                      std::to_string(heroPowerInFight() + guest->f_gongli)));
    // Beside the guest the avenger fights as he is, not as the difficulty would make a foe of him.
    talk::leave();
    option()->f_diffcult = Difficult::噩梦;
    talkTo(guest);
    talk::listen();
    const Row<M_Npc> avenger = M_Npc::GetEntity(row(AffairType::寻求庇护)->f_strparam1);
    EXPECT_THAT(card()["strength"].toString().toStdString(),
                testing::StartsWith("对方 功力 " + std::to_string(avenger->f_gongli) + " "));
    option()->f_diffcult = Difficult::普通;
    talk::leave();

    // One against one, the card reads as it always did.
    ASSERT_TRUE(GameAffair::begin(AffairType::擂台));
    const Row<M_Npc> fighter = target(AffairType::擂台);
    talkTo(fighter);
    talk::listen();
    EXPECT_EQ(card()["strength"].toString().split('\n').value(0),
              QString("功力 %1 · 你 %2").arg(powerAsFoe(fighter)).arg(heroPowerInFight()));
}

// An invasion's six masters are made only when the battle begins, so as not to draw them earlier: the card tells the
// least and the most that the seven can be, and the seven made then lie within.
TEST_F(FightAffairs, TheCardForeseesTheMastersOfAnInvasionWithoutMakingThem)
{
    beginGrownLife({.age = 40, .rank = DiWei::掌门});
    const auto card = [] { return overlay<DialogPage>().property("speaker").toMap(); };
    ASSERT_TRUE(GameAffair::begin(AffairType::关外国师));
    const qsizetype people = M_Npc::CountEntities();
    talkTo(target(AffairType::关外国师));
    talk::listen();
    const QRegularExpressionMatch told =
        QRegularExpression("^对方七人 功力共约 ([0-9]+)–([0-9]+) · 你").match(card()["strength"].toString());
    ASSERT_TRUE(told.hasMatch()) << card()["strength"].toString().toStdString();
    EXPECT_EQ(M_Npc::CountEntities(), people) << "nobody is made before the battle";
    talk::choose("率众迎敌");
    int made = 0;
    for (const JueSe& foe : ScenesParam::battleParams()->duiShou)
        made += foe.gongLi;
    EXPECT_EQ(ScenesParam::battleParams()->duiShou.size(), 7u);
    EXPECT_GE(made, told.captured(1).toInt());
    EXPECT_LE(made, told.captured(2).toInt());
    EXPECT_LT(told.captured(1).toInt(), told.captured(2).toInt());
}

// Where the player chooses a side, the card tells a line for each way, with the figures of the very fight it leads to
// (as the difficulty makes foes of whoever stands against the hero, and with as many on each side), coloured as a skip
// at the fight's first moment would fall.
TEST_F(FightAffairs, EachWayOfAChoiceOfSidesTellsTheFightItLeadsTo)
{
    struct Way {
        AffairType kind;
        const char* choice;
        int line;
        const char* label;
        const char* sides; // The figures, as the fight sets them up.
    };
    const Way ways[] = {
        {AffairType::帮手, "讨回", 0, "帮", "对方 功力 %1 · 你方两人 共 %2"},
        {AffairType::帮手, "赶走", 1, "帮", "对方 功力 %1 · 你方两人 共 %2"},
        {AffairType::帮手, "收着", 2, "夺宝", "对方两人 功力共 %1 · 你 %2"},
        {AffairType::正邪, "除害", 0, "助", "对方 功力 %1 · 你方两人 共 %2"},
        {AffairType::正邪, "一臂之力", 1, "助", "对方 功力 %1 · 你方两人 共 %2"},
        {AffairType::正邪, "打赢我", 2, "独战二人", "对方两人 功力共 %1 · 你 %2"},
        {AffairType::劫镖1, "护住", 0, "帮镖头", "对方两人 功力共 %1 · 你方两人 共 %2"},
        {AffairType::劫镖1, "见者有份", 1, "帮劫匪", "对方两人 功力共 %1 · 你方两人 共 %2"},
    };
    const auto card = [] { return overlay<DialogPage>().property("speaker").toMap(); };
    for (const Difficult difficulty : {Difficult::噩梦, Difficult::简单}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(enumName(way.kind).toStdString() + " " + way.choice + " " +
                         enumName(difficulty).toStdString());
            beginGrownLife();
            option()->f_diffcult = difficulty;
            ASSERT_TRUE(GameAffair::begin(way.kind));
            talkTo(target(way.kind));
            talk::listen();
            const QStringList lines = card()["strength"].toString().split("\n");
            ASSERT_EQ(lines.size(), way.line == 2 || way.kind != AffairType::劫镖1 ? 3 : 2);
            const QString line = lines[way.line];
            const bool isRed = line.contains("#A0373A");
            EXPECT_EQ(card()["isStronger"].toBool(),
                      std::ranges::any_of(lines, [](const QString& told) { return told.contains("#A0373A"); }));

            talk::choose(way.choice);
            const ScenesParam::BattleParams& fight = *ScenesParam::battleParams();
            int theirs = 0;
            for (const JueSe& foe : fight.duiShou)
                theirs += foe.gongLi;
            int ours = fight.zhuJue.gongLi;
            for (const JueSe& ally : fight.duiYou)
                ours += ally.gongLi;
            EXPECT_EQ(toPlainText(line).section("：", 1), QString(way.sides).arg(theirs).arg(ours));
            EXPECT_TRUE(toPlainText(line).startsWith(way.label));
            if (auto* companions = findScreen<ChuZhanWindow>()) {
                EXPECT_EQ(companions->isOutmatched(), isRed);
            }
            EXPECT_EQ(fights::skip(), !isRed) << "the card's colour is the way a skip falls";
            talk::leave();
        }
    }
}

// Near even, the card goes by what a skip weighs, a grade above the hero's counting for more than its power, not by
// the plain figures that it shows.
TEST_F(FightAffairs, TheCardIsRedWhereASkipWouldLoseThoughThePlainFiguresSayOtherwise)
{
    struct Case {
        int gap;         // The foe's grade against the hero's.
        float heroShare; // The hero's power against the foe's.
        bool isRed;
    };
    const auto card = [] { return overlay<DialogPage>().property("speaker").toMap(); };
    for (const Case& close : {Case{1, 1.1f, true}, Case{-1, 0.9f, false}, Case{0, 0.97f, true}, Case{0, 1.03f, false},
                              Case{2, 1.4f, true}, Case{1, 1.25f, false}}) {
        SCOPED_TRACE(std::to_string(close.gap) + " " + std::to_string(close.heroShare));
        beginGrownLife();
        ASSERT_TRUE(GameAffair::begin(AffairType::擂台));
        const Row<M_Npc> fighter = target(AffairType::擂台);
        hero()->f_dengji = Dengji(2);
        fighter->f_dengji = Dengji(2 + close.gap);
        const int heroPower = int(float(powerAsFoe(fighter)) * close.heroShare);
        hero()->f_gongli1 = hero()->f_gongli2 = heroPower;
        talkTo(fighter);
        talk::listen();
        EXPECT_EQ(card()["strength"].toString(), QString("功力 %1 · 你 %2").arg(powerAsFoe(fighter)).arg(heroPower))
            << "the figures stay the plain ones";
        EXPECT_EQ(card()["isStronger"].toBool(), close.isRed);
        talk::choose("上台");
        EXPECT_EQ(fights::skip(), !close.isRed);
        talk::leave();
    }
}

// A side that starts a fight worn, as in a dungeon run or a story's fight begun hurt, weighs its power by the health
// it has, as a skip does.
TEST_F(FightAffairs, TheCardWeighsTheHealthWithWhichTheHeroStarts)
{
    struct Case {
        float heroShare;
        int health;
        bool isRed;
    };
    for (const Case& worn :
         {Case{1.5f, 60, true}, Case{1.5f, 70, false}, Case{1.2f, 100, false}, Case{1.2f, 80, true}}) {
        SCOPED_TRACE(std::to_string(worn.heroShare) + " " + std::to_string(worn.health));
        beginGrownLife();
        ASSERT_TRUE(GameAffair::begin(AffairType::擂台));
        const Row<M_Npc> foe = target(AffairType::擂台);
        hero()->f_dengji = foe->f_dengji;
        hero()->f_gongli1 = hero()->f_gongli2 = int(float(powerAsFoe(foe)) * worn.heroShare);
        EXPECT_EQ(sideStrength(OfferedFight{.foes = {foe}, .health = worn.health}).isStronger(), worn.isRed);
        GameBattle::Quest_1v1(foe, "比试", worn.health);
        EXPECT_EQ(fights::skip(), !worn.isRed);
    }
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
