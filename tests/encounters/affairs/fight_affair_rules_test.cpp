/*
 * Checks the rules of the affairs that turn on a fight: how likely each is, whom it may cast, what
 * its outcome moves and what an undo gives back. No battle is fought; a test begins an affair and
 * sends the key with which a battle would return, won or lost. Two parameterised suites, Stakes
 * and Undos, hold the numbers as tables, and the tests around them cover what a table cannot say.
 * As weights and stakes depend on the hero, a test starts from beginGrownLife and changes only
 * what it is about.
 */
#include "dialogue/GameDialogue.h"
#include "economy/titles.h"
#include "encounters/affairs/AffairClass.h"
#include "encounters/affairs/GameAffair.h"
#include "engine/rich_text.h"
#include "life/ShangBing.h"
#include "life/attributes.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

#include <functional>

namespace liunian {
namespace {

// Stands outside the fixture because the checks in the Undo table call it too, and those lambdas
// are not members of the fixture.
Row<M_ShiJian> affairRow(AffairType type)
{
    return M_ShiJian::FindEntity([&](const M_ShiJian& affair) { return affair.f_affairtype == type; });
}

class FightAffairRules : public GameTest {
protected:
    // Called by each test rather than by the constructor, as rank and age differ. It sets power
    // 6000, fame 50 and chivalry 0, the base from which the expected weights and undo results are
    // reckoned.
    void beginGrownLife(DiWei rank = DiWei{1}, int age = 30)
    {
        beginLife({.age = age, .rank = rank});
        hero()->f_gongli = 6000;
        hero()->f_mingsheng = 50;
        hero()->f_xiayi = 0;
    }

    static Row<M_ShiJian> row(AffairType type) { return affairRow(type); }
    static int weightOf(AffairType type) { return makeAffair(type)->GetPetcent(); }
    // Use only after the affair has begun: the row is not checked.
    static Row<M_Npc> target(AffairType type) { return M_Npc::GetEntity(row(type)->f_missiontarget); }
    // Plays the return from a conversation or a battle. isWin matters only to keys that come back
    // from a fight.
    static void send(const QString& key, bool isWin = false) { GameAffair::ReceiveMsg({nullptr, key, isWin}); }
    // The branch of the conversation that the last outcome led to.
    static int step() { return GameDialogue::variable("step").toInt(); }
    static int jade()
    {
        int pieces = 0;
        for (const Row<M_XingNang>& item : heroItems())
            pieces += item->f_type == ItemType::玉石 ? item->f_qty : 0;
        return pieces;
    }
};

TEST_F(FightAffairRules, WeightsFollowTheHerosRankAgeAndStrength)
{
    beginGrownLife();
    // The weights for rank 1, age 30 and power 6000. The last two kinds weigh 0 until the hero
    // leads a sect.
    const std::pair<AffairType, int> weights[]{
        {AffairType::帮手, 17},  {AffairType::大盗, 23},    {AffairType::疯子, 18},     {AffairType::劫镖1, 21},
        {AffairType::劫镖2, 21}, {AffairType::擂台, 25},    {AffairType::欺压良民, 20}, {AffairType::寻求庇护, 22},
        {AffairType::土豪, 23},  {AffairType::切磋, 13},    {AffairType::偷秘笈, 14},   {AffairType::正邪, 19},
        {AffairType::大魔头, 0}, {AffairType::关外国师, 0},
    };
    for (const auto& [kind, weight] : weights)
        EXPECT_EQ(weightOf(kind), weight) << enumName(kind).toStdString();

    // Leading a sect halves two weights, 18 to 9 and 20 to 10, and opens the two kinds that
    // weighed 0.
    hero()->f_diwei = DiWei::掌门;
    EXPECT_EQ(weightOf(AffairType::疯子), 9);
    EXPECT_EQ(weightOf(AffairType::欺压良民), 10);
    EXPECT_EQ(weightOf(AffairType::大魔头), 12);
    EXPECT_EQ(weightOf(AffairType::关外国师), 15);
    hero()->f_old = 20;
    EXPECT_EQ(weightOf(AffairType::切磋), AffairClass::certain);

    // Opponents are picked from a range around the hero's power. With nobody in range even the
    // spar, certain a moment ago, must weigh 0, or it would be drawn without anyone to cast.
    hero()->f_gongli = 10'000'000;
    for (const auto& [kind, weight] : weights)
        EXPECT_EQ(weightOf(kind), 0) << "nobody is a match for the hero: " << enumName(kind).toStdString();
}

// A hero of power 100 takes 76 to 99 as the weaker of the quarrel and 101 to 134 as the stronger: both ends are open.
TEST_F(FightAffairRules, AWindowWithTooFewCandidatesWeighsNothing)
{
    beginGrownLife();
    hero()->f_gongli = 100;
    // Both sides of every edge: 76 and 99 fit the weaker range, 101 and 134 the stronger, while
    // 75, 100 and 135 just miss.
    const int powers[]{75, 76, 99, 100, 101, 134, 135};
    int next = 0;
    // Models beyond the seventh get a power far outside both ranges, so only the listed ones can
    // be candidates.
    M_NpcGongLi::ForEachEntity(
        [&](M_NpcGongLi& model) { model.f_gongli = next < int(std::size(powers)) ? powers[next++] : 1'000'000; });
    EXPECT_EQ(weightOf(AffairType::帮手), 17);
    // Moves the model at 99 to 100, out of the weaker range. Only 76 is left there, and one
    // candidate is too few although the stronger side still has two.
    M_NpcGongLi::GetEntity(2)->f_gongli = 100;
    EXPECT_EQ(weightOf(AffairType::帮手), 0);
}

TEST_F(FightAffairRules, APickThatTheWindowsDoNotGuardWeighsNothingWithoutCandidates)
{
    beginGrownLife();
    // Turns jade into ore, so that opponents are still found but the jade to give is not. The
    // weight has to show this beforehand, as the power ranges do not cover it.
    M_GItem::ForEachEntity([](M_GItem& item) {
        if (item.f_type == ItemType::玉石)
            item.f_type = ItemType::矿石;
    });
    for (const AffairType kind : {AffairType::帮手, AffairType::大盗, AffairType::劫镖1, AffairType::欺压良民,
                                  AffairType::寻求庇护, AffairType::土豪, AffairType::正邪})
        EXPECT_EQ(weightOf(kind), 0) << enumName(kind).toStdString();
    EXPECT_EQ(weightOf(AffairType::疯子), 18) << "gives no jade";
}

TEST_F(FightAffairRules, TheOppressedVillagerLooksLikeAVillagerWhoeverHisFiguresCameFrom)
{
    beginGrownLife();
    ASSERT_TRUE(GameAffair::begin(AffairType::欺压良民));
    // The portrait is fixed, whichever model lent the villager his powers.
    EXPECT_EQ(M_Npc::GetEntity(row(AffairType::欺压良民)->f_strparam1)->f_touxiang, "NV_村民");
}

TEST_F(FightAffairRules, TheHeirloomIsNamedAsThePlayerKnowsIt)
{
    beginGrownLife();
    GameAffair::begin(AffairType::帮手);
    // The row keeps the item's key, but the rumour must give the name shown to players. The markup
    // is stripped first so that it cannot split the sentence.
    const Row<M_GItem> heirloom = M_GItem::GetEntity(row(AffairType::帮手)->f_strparam2);
    EXPECT_TRUE(toPlainText(row(AffairType::帮手)->f_detail).contains("传家宝" + heirloom->f_chnname + "而争执不已"));
}

// What an outcome does to purse, fame and chivalry, from a hero of power 3000 at fame 95 and chivalry 40.
struct Stake {
    AffairType kind;
    const char* returnKey;
    bool isWin;
    // Gold is the change; fame and chivalry are the values afterwards. A loss of 15 fame is
    // therefore written as 80.
    int gold;
    int fame;
    int chivalry;
};

// Found by GoogleTest through the argument's namespace, so that a failing case is named by its key
// and result and not by the bytes of the struct.
void PrintTo(const Stake& stake, std::ostream* out)
{
    *out << stake.returnKey << (stake.isWin ? " won" : " lost");
}

class Stakes : public FightAffairRules, public testing::WithParamInterface<Stake> {};

TEST_P(Stakes, MoveThePurseFameAndChivalryAsTheKindSays)
{
    const Stake& stake = GetParam();
    // A leader's rank, since two of the kinds in the table weigh nothing for a lower one.
    beginGrownLife(DiWei::掌门);
    hero()->f_gongli = 3000;
    hero()->f_mingsheng = 95;
    hero()->f_xiayi = 40;
    ASSERT_TRUE(GameAffair::begin(stake.kind));
    // Taken after the affair has begun, so that only the outcome is measured.
    const int gold = hero()->f_gold;
    send(stake.returnKey, stake.isWin);
    EXPECT_EQ(hero()->f_gold - gold, stake.gold);
    EXPECT_EQ(hero()->f_mingsheng, stake.fame);
    EXPECT_EQ(hero()->f_xiayi, stake.chivalry);
    // An outcome costs one action point, 6 to 5, except in the affair of the stolen manual.
    EXPECT_EQ(hero()->f_xingdongli, stake.kind == AffairType::偷秘笈 ? 6 : 5);
}

// Chivalry goes with the side taken and fame with the result: catching the robber gives 54
// chivalry won or lost, but only the win lifts fame from 95 to 100. Chivalry also moves less from
// 40 than from 0: helping A in 劫镖1 gives 12 here and 20 in the undo table, and 劫镖2 costs 18 here
// and 30 there.
INSTANTIATE_TEST_SUITE_P(, Stakes,
                         testing::Values(Stake{AffairType::帮手, "帮手帮助A战斗", true, 700, 95, 40},
                                         Stake{AffairType::帮手, "帮手帮助B战斗", true, 420, 95, 40},
                                         Stake{AffairType::帮手, "帮手占为己有战斗", true, 0, 95, 25},
                                         Stake{AffairType::帮手, "帮手占为己有战斗", false, 0, 95, 25},
                                         Stake{AffairType::大盗, "大盗捉拿战斗", true, 0, 100, 54},
                                         Stake{AffairType::大盗, "大盗捉拿战斗", false, 0, 95, 54},
                                         Stake{AffairType::疯子, "疯子制服战斗", true, 700, 100, 40},
                                         Stake{AffairType::劫镖1, "劫镖1帮助A战斗", false, 0, 95, 52},
                                         Stake{AffairType::劫镖1, "劫镖1帮助B战斗", false, 0, 80, 28},
                                         Stake{AffairType::劫镖2, "劫镖2战斗", false, 0, 95, 22},
                                         Stake{AffairType::擂台, "挑战战斗", false, 0, 83, 40},
                                         Stake{AffairType::欺压良民, "欺压良民出手教训战斗", false, 0, 95, 57},
                                         Stake{AffairType::寻求庇护, "寻求庇护战斗", true, 0, 100, 48},
                                         Stake{AffairType::寻求庇护, "寻求庇护战斗", false, 0, 87, 48},
                                         Stake{AffairType::土豪, "土豪抢劫战斗", false, 0, 80, 33},
                                         Stake{AffairType::偷秘笈, "偷秘笈制服战斗", false, 0, 95, 30},
                                         Stake{AffairType::大魔头, "大魔头战斗", true, 0, 100, 40},
                                         Stake{AffairType::关外国师, "关外国师战斗", false, 0, 79, 40},
                                         Stake{AffairType::正邪, "正邪帮正战斗", false, 0, 95, 46},
                                         Stake{AffairType::正邪, "正邪帮邪战斗", true, 0, 95, 34},
                                         Stake{AffairType::正邪, "正邪化解矛盾战斗", true, 0, 100, 40}));

// What an advert takes back, and what it leaves: each kind takes its snapshot where it says.
struct Undo {
    AffairType kind;
    const char* returnKey;
    bool isWin;
    int chivalryKept; // After the undo, from 0.
    int fameKept;     // From 50.
    // For what the common columns cannot hold; it runs after the undo and does nothing unless a
    // case sets it.
    std::function<void()> check = [] {};
};

// Names a failing case, as for Stake.
void PrintTo(const Undo& undo, std::ostream* out)
{
    *out << undo.returnKey << (undo.isWin ? " won" : " lost");
}

class Undos : public FightAffairRules, public testing::WithParamInterface<Undo> {};

TEST_P(Undos, TakeBackOnlyWhatFollowsTheSnapshot)
{
    const Undo& undo = GetParam();
    beginGrownLife(DiWei::掌门);
    ASSERT_TRUE(GameAffair::begin(undo.kind));
    // Counted with the affair begun and the outcome still to come, so a heirloom won shows as one
    // more.
    const int jadeBefore = jade();
    send(undo.returnKey, undo.isWin);
    GameAffair::CancelResult();
    // What differs from the starting 0 and 50 was moved before the snapshot. Helping A in 劫镖1
    // keeps its 20 chivalry, while helping B is taken back to 0.
    EXPECT_EQ(hero()->f_xiayi, undo.chivalryKept);
    EXPECT_EQ(hero()->f_mingsheng, undo.fameKept);
    EXPECT_EQ(hero()->f_xingdongli, undo.kind == AffairType::偷秘笈 ? 6 : 5) << "the action point stays spent";
    // A lost fight may injure the hero; the undo must heal that as well.
    EXPECT_EQ(M_ShangBing::CountEntities(), 0);
    // The undo returns the losses, not the choice: the affair stays decided and cannot be played
    // again.
    EXPECT_TRUE(row(undo.kind)->f_isfinish);
    if (undo.kind == AffairType::帮手) {
        EXPECT_EQ(jade(), jadeBefore + (undo.isWin ? 1 : 0)) << "the heirloom stays";
    }
    undo.check();
}

INSTANTIATE_TEST_SUITE_P(
    , Undos,
    testing::Values(Undo{AffairType::帮手, "帮手占为己有战斗", true, 0, 50},
                    Undo{AffairType::帮手, "帮手占为己有战斗", false, 0, 50},
                    Undo{AffairType::劫镖1, "劫镖1帮助A战斗", false, 20, 50},
                    Undo{AffairType::劫镖1, "劫镖1帮助B战斗", false, 0, 50},
                    Undo{AffairType::劫镖2, "劫镖2战斗", false, -30, 50,
                         [] {
                             // The grudge falls after the snapshot, so the undo lifts it, though
                             // the 30 chivalry lost stays lost.
                             EXPECT_GT(M_Npc::GetEntity(affairRow(AffairType::劫镖2)->f_strparam1)->f_qinmidu, -100);
                         }},
                    Undo{AffairType::偷秘笈, "偷秘笈制服战斗", false, -16, 50},
                    Undo{AffairType::土豪, "土豪抢劫战斗", false, -11, 50},
                    Undo{AffairType::大魔头, "大魔头战斗", false, 0, 50,
                         [] { EXPECT_FALSE(talk::results().contains("名声")) << "the fame line is not listed again"; }},
                    Undo{AffairType::正邪, "正邪帮邪战斗", true, -10, 50, [] {
                             // The feeling itself is restored, yet the list of results still tells
                             // that the relation turned hostile.
                             EXPECT_GT(M_Npc::GetEntity(affairRow(AffairType::正邪)->f_strparam1)->f_qinmidu, -100);
                             EXPECT_TRUE(talk::results().contains("的关系变为敌视了"));
                         }}));

TEST_F(FightAffairRules, AMadwomanWithNothingLeftToHurtStillOffersTheAdvert)
{
    beginGrownLife();
    // Fills the hero with injuries until no more can be added, so the lost fight has nothing to
    // inflict.
    while (ShangBing::CanAddShangBing())
        ShangBing::AddShangBing();
    const int injuries = M_ShangBing::CountEntities();
    GameAffair::begin(AffairType::疯子);
    send("疯子制服战斗", false);
    EXPECT_EQ(M_ShangBing::CountEntities(), injuries);
    // The lost branch is reached and can be undone even though no injury followed.
    EXPECT_EQ(step(), 2);
    EXPECT_TRUE(DB::canUndo());
    // The constable speaks at the end, not the madwoman who was fought.
    EXPECT_EQ(GameDialogue::Npc(), M_Npc::GetEntity("六扇门捕快1"));
}

TEST_F(FightAffairRules, MastersOfABattleThatNeverCameBackDoNotDoubleUp)
{
    beginGrownLife(DiWei::掌门);
    GameAffair::begin(AffairType::大魔头);
    // Counted with the affair begun, so the demon himself is already included.
    const int characters = M_Npc::CountEntities();
    send("大魔头大战");
    // Sending the key twice stands for a battle that was left and started again. The six masters
    // of the first time must not be joined by six more under the same names.
    send("大魔头大战");
    EXPECT_EQ(M_Npc::CountEntities(), characters + 6);
    EXPECT_EQ(M_Npc::CountEntities([](const M_Npc& npc) { return npc.f_name == "DAMOTOUGAOSHOU0"; }), 1);
    GameAffair::nextYear();
    // One fewer than counted: the year's end removes the six masters and the demon too.
    EXPECT_EQ(M_Npc::CountEntities(), characters - 1);
}

TEST_F(FightAffairRules, TheRingIsStruckAfterTheBoutAndItsTitleWonOnce)
{
    beginGrownLife();
    // The hero's level decides the rarity of the title at stake: level 2 gives 中级.
    hero()->f_dengji = Dengji{2};
    GameAffair::begin(AffairType::擂台);
    const Row<M_ChengHao> title = M_ChengHao::GetEntity(row(AffairType::擂台)->f_strparam1);
    EXPECT_EQ(title->f_rare, ChengHaoRare::中级);
    send("挑战战斗", true);
    EXPECT_TRUE(title->f_isget);
    EXPECT_TRUE(target(AffairType::擂台)->f_isescape);
    EXPECT_TRUE(talk::results().contains("获得称号「" + title->f_name + "」"));
    // Exactly one title's worth: the bonus must be neither missing nor added twice.
    EXPECT_EQ(bonusOf(*hero(), title->f_shuxingtype), titleBonus(title->f_shuxingtype));
}

TEST_F(FightAffairRules, ARingsTitleWonElsewhereMeanwhileAddsNothingMore)
{
    beginGrownLife();
    GameAffair::begin(AffairType::擂台);
    const Row<M_ChengHao> title = M_ChengHao::GetEntity(row(AffairType::擂台)->f_strparam1);
    // Won by another way after the ring was set up with it, which the affair cannot know
    // beforehand.
    grantTitle(title);
    const int bonus = bonusOf(*hero(), title->f_shuxingtype);
    send("挑战战斗", true);
    EXPECT_EQ(bonusOf(*hero(), title->f_shuxingtype), bonus);
    // Compared with the title's own value too, as two equal but doubled bonuses would pass the
    // check above.
    EXPECT_EQ(bonus, titleBonus(title->f_shuxingtype));
}

TEST_F(FightAffairRules, ASparThatIsWonMayWinACompanion)
{
    beginGrownLife();
    GameAffair::begin(AffairType::切磋);
    const Row<M_Npc> partner = target(AffairType::切磋);
    QSet<int> steps;
    for (int bout = 0; bout < 40; ++bout) {
        // Set level before each bout, since the chance of an offer depends on the gap in chivalry
        // and a bout may move it.
        hero()->f_xiayi = partner->f_xiayi;
        send("切磋战斗", true);
        steps << step();
    }
    // At an even chance, 40 bouts would miss one of the two steps about once in 550 billion runs.
    EXPECT_EQ(steps, QSet({1, 2})) << "equal chivalry: an even chance";

    // Puts the two at opposite ends, 100 and -100. The hero takes the side away from the
    // partner's, and the partner is then pushed to the other end.
    hero()->f_xiayi = partner->f_xiayi > 0 ? -100 : 100;
    partner->f_xiayi = -hero()->f_xiayi;
    for (int bout = 0; bout < 20; ++bout) {
        send("切磋战斗", true);
        EXPECT_EQ(step(), 2) << "no offer across a gulf of chivalry";
    }
    // The last bouts made no offer, so the key for joining is sent directly.
    send("切磋后入队");
    EXPECT_TRUE(partner->f_isteammate);
    send("结束");
    EXPECT_TRUE(row(AffairType::切磋)->f_isfinish);
    EXPECT_TRUE(M_Npc::GetEntity(partner->f_name)) << "the partner belongs to the world";
}

TEST_F(FightAffairRules, TheSparIsOfferedInTheFirstFreeSlotOfTheMenu)
{
    beginGrownLife();
    GameAffair::begin(AffairType::切磋);
    const Row<M_Npc> partner = target(AffairType::切磋);
    // The menu has six slots. With 0 taken the spar goes into mission1, with 3 into mission4; with
    // 6 it is left out, and no mission7 may appear.
    for (const int taken : {0, 3, 6}) {
        // A fresh menu each time, or the entry of the pass before would take up a slot.
        QuestDialogueInfo info;
        for (int slot = 1; slot <= taken; ++slot)
            info.variables["mission" + QString::number(slot)] = "别的事";
        GameAffair::CheckNPC(partner, info);
        // With six taken this names mission7. Reading it with value() does not create the entry,
        // so the contains check after it stays meaningful.
        const QString slot = "mission" + QString::number(taken + 1);
        EXPECT_EQ(info.variables.value(slot).toString(), taken < 6 ? "以武会友" : "") << taken;
        EXPECT_FALSE(info.variables.contains("mission7"));
    }
}

TEST_F(FightAffairRules, AStolenManualIsMarkedLearntAndAFailedNightLeavesTheThiefWaiting)
{
    beginGrownLife();
    GameAffair::begin(AffairType::偷秘笈);
    const QString manual = row(AffairType::偷秘笈)->f_strparam2;
    QSet<int> steps;
    // The result of a night is left to chance, so nights are repeated until all three steps have
    // been seen; 200 is only a limit to keep a failing test from running on.
    for (int night = 0; night < 200 && steps.size() < 3; ++night) {
        const int after = GameAffair::ReceiveMsg(QuestMsg("偷秘笈赞成")).variables.value("step").toInt();
        steps << after;
        // Step 3 is the failed night: the thief can be asked again, so the affair must not be
        // finished.
        if (after == 3) {
            EXPECT_FALSE(row(AffairType::偷秘笈)->f_isfinish);
        }
    }
    EXPECT_EQ(steps, QSet({1, 2, 3}));
    // The loop has seen every result, success among them, so by now the manual must be in the bag
    // and its lesson marked as learnt.
    EXPECT_TRUE(M_JiaoXue::FindEntity([&](const M_JiaoXue& lesson) { return lesson.f_mijiname == manual; })->f_islearn);
    EXPECT_TRUE(std::ranges::any_of(heroItems(), [&](const auto& item) { return item->f_daojuname == manual; }));
}

} // namespace
} // namespace liunian
