/*
 * Tests the remaining yearly events: when they can happen, how their conversations end, and what
 * they give or take. The fixture builds one life in which each of the tested kinds has a weight
 * above zero, and tests then change the few fields they are about. Events are begun directly;
 * their outcomes come from played choices and fights or from messages sent with ReceiveMsg. A
 * begun event stays current until its conversation ends, the message 结束 arrives or its losses are
 * undone, so tests that begin several finish each one first.
 */
#include "dialogue/GameDialogue.h"
#include "encounters/events/EventClass.h"
#include "encounters/events/GameEvent.h"
#include "engine/ConversationRunner.h"
#include "frame/GameWindow.h"
#include "life/ShangBing.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "staging/fights.h"
#include "staging/goods.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// Holds no state of its own: the helpers change the tables of the running life, so the order of
// calls in a test matters.
class YearlyEvents : public GameTest {
protected:
    // A hero of some standing in 武当派, with company, goods, an old wound and enemies: every event can happen.
    void beginFullLife()
    {
        beginLife({.age = 25});
        hero()->f_gongli = 1000;
        hero()->f_xiayi = 50;
        hero()->f_mingsheng = 50;
        // The three friendships are spread on purpose. 150 and 120 lie between 50 and 250 and
        // count as askers in 请求物品, while 290 lies above. Changing them alters the weights expected
        // further down.
        befriend("清禾", 150);
        befriend("清苔", 290);
        befriend("清业", 120);
        for (const ItemType kind : {ItemType::琴谱, ItemType::棋谱, ItemType::书法, ItemType::绘画})
            giveItem(someItem(kind), 2);
        giveItem(someItem(ItemType::茶类, ItemRare::三阶));
        giveGear(ItemType::剑, ItemRare::三阶);
        giveItem(M_GItem::GetEntity("锡石"), 8);
        // The exchange test counts down from these 60, and the 8 pieces of tin above are the stock
        // that the craftsman's offer is paid from.
        giveItem(M_GItem::GetEntity("止血草"), 60);
        ShangBing::AddShangBing();
        // Someone in the world has bought a fine sword this year.
        const Row<M_XingNang> sword = giveGear(ItemType::剑, ItemRare::三阶);
        // The sword is made as one of the hero's things and changes hands here. Without this line
        // it would stay among his goods, and the rumour would have no owner to name.
        sword->f_juesename = "宁小满";
        sword->f_isnew = true;
    }

    // Makes an existing character a teammate of level 1 with the given friendship. The level is
    // fixed so that a lesson's gain can be checked exactly: one level up is 2. The row is returned
    // for further changes.
    static Row<M_Npc> befriend(const QString& key, int qinmidu)
    {
        const Row<M_Npc> npc = M_Npc::GetEntity(key);
        npc->f_isteammate = true;
        npc->f_qinmidu = qinmidu;
        npc->f_likerare = ItemRare::一阶;
        npc->f_lv = 1;
        // No wish of its own stands in the way, unless a test gives it one.
        M_QingYuan::ForEachEntity([&](M_QingYuan& wish) {
            if (wish.f_juesename == key)
                wish.f_isfinish = true;
        });
        return npc;
    }

    // Asks a newly made event for its weight without beginning it, so it can be called repeatedly
    // while the life is being changed.
    static int weightOf(Events kind) { return eventKinds().make(kind)->GetPercent(); }

    // Takes the last choice of every menu until the event is over.
    static void leave()
    {
        while (GameEvent::HasEvent() && GameDialogue::isShowing())
            conversations().choose(int(talk::choices().size()) - 1);
    }
};

// One way through an event: the choice taken first and, if that starts a fight, how it ends. Left
// at 0, no fight is played, and the test goes straight on to the closing choices.
struct Path {
    Events kind;
    const char* choice;
    // 1 to win the fight that the choice starts, 2 to lose it.
    int fight = 0;
};

// Names the path in the messages of a failed case, with the fight's outcome, since two paths may
// differ in nothing else.
void PrintTo(const Path& path, std::ostream* out)
{
    *out << enumName(path.kind).toStdString() << " " << path.choice;
    if (path.fight)
        *out << (path.fight == 1 ? " won" : " lost");
}

class EveryYearlyEvent : public YearlyEvents, public testing::WithParamInterface<Path> {};

TEST_P(EveryYearlyEvent, PlaysThroughItsConversationAndResumesTheYear)
{
    const Path& path = GetParam();
    beginFullLife();
    const int characters = M_Npc::CountEntities();
    // Checked before the event is begun, so that a life which no longer allows this kind is told
    // apart from a conversation that goes wrong.
    ASSERT_GT(weightOf(path.kind), 0);

    ASSERT_TRUE(GameEvent::begin(path.kind));
    talk::choose(path.choice);
    if (path.fight)
        path.fight == 1 ? fights::win() : fights::lose();
    // Some paths go on after the choice or the fight. This leads them to their end, and does
    // nothing when the event is already over.
    leave();

    EXPECT_FALSE(GameEvent::HasEvent());
    EXPECT_FALSE(DB::canUndo());
    EXPECT_EQ(M_Npc::CountEntities(), characters) << "whoever the event made is gone";
    EXPECT_TRUE(GameWindow::isShowing() || GameDialogue::isShowing()) << "the year's chain goes on";
}

// Choices that start a fight stand here twice, once for each outcome. A new path needs a life from
// beginFullLife in which its event has a weight above zero.
INSTANTIATE_TEST_SUITE_P(
    , EveryYearlyEvent,
    testing::Values(Path{Events::请求物品, "拿去"}, Path{Events::请求物品, "不行"}, Path{Events::送礼, "收下"},
                    Path{Events::矛盾, "说得对"}, Path{Events::队友升级, "放马", 1}, Path{Events::队友升级, "放马", 2},
                    Path{Events::队友升级, "不便"}, Path{Events::队友问答, "管"}, Path{Events::异性队友, "一起"},
                    Path{Events::私语, "听听"}, Path{Events::同门问答, "不救"}, Path{Events::求助, "据为己有"},
                    Path{Events::求助, "举手"}, Path{Events::捡包袱, "打开"}, Path{Events::捡包袱, "还你"},
                    Path{Events::捡包袱, "来拿", 1}, Path{Events::捡包袱, "来拿", 2}, Path{Events::算命, "求平安"},
                    Path{Events::算命, "不理会"}, Path{Events::赠药, "多谢"}, Path{Events::破庙, "进庙"},
                    Path{Events::破庙, "赶路"}, Path{Events::生产道具, "交给"}, Path{Events::草药换装备, "换给"},
                    Path{Events::草药换装备, "药拿去"}, Path{Events::收材料, "成交"}, Path{Events::门派比试, "领命", 1},
                    Path{Events::门派比试, "领命", 2}, Path{Events::教训, "来吧", 1}, Path{Events::教训, "来吧", 2},
                    Path{Events::教训, "破财"}, Path{Events::抢劫, "来拿", 1}, Path{Events::抢劫, "来拿", 2},
                    Path{Events::抢劫, "给你们"}));

TEST_F(YearlyEvents, FriendshipsStopAtTheirBoundsWithoutTurningGainsIntoLosses)
{
    beginFullLife();
    const Row<M_Npc> a = M_Npc::GetEntity("清禾");
    const Row<M_Npc> b = M_Npc::GetEntity("清苔");
    const Row<M_Npc> c = M_Npc::GetEntity("清业");
    // Leaves two teammates, so the quarrel can only be between a and b.
    c->f_isteammate = false;
    struct Case {
        int helped, offended, helpedAfter, offendedAfter;
    };
    // Helping moves both by 50, within 0 and 300. In the first case 280 stops at 300 and 30 stops
    // at 0. In the second both are already outside, and 350 and -10 stay where they are rather
    // than being pulled to the bound. In the third 100 and 200 meet at 150.
    for (const Case& test : {Case{280, 30, 300, 0}, Case{350, -10, 350, -10}, Case{100, 200, 150, 150}}) {
        a->f_qinmidu = test.helped;
        b->f_qinmidu = test.offended;
        // Set in each round, with a on the high side and b on the low, so that the message 帮助A
        // favours a.
        a->f_xiayi = 90;
        b->f_xiayi = 10;
        if (test.offended <= 0)
            b->f_qinmidu = 1; // the quarrel needs two who care
        ASSERT_TRUE(GameEvent::begin(Events::矛盾));
        // The event has chosen its two by now, so the value under test can be put back before the
        // outcome is applied.
        b->f_qinmidu = test.offended;
        GameEvent::ReceiveMsg(EventMsg("帮助A"));
        EXPECT_EQ(a->f_qinmidu, test.helpedAfter) << test.helped;
        EXPECT_EQ(b->f_qinmidu, test.offendedAfter) << test.offended;
        EXPECT_TRUE(talk::results().contains("疏远了"));
        // Ends this quarrel, so that the next round can begin a new one.
        GameEvent::ReceiveMsg(EventMsg("结束"));
    }

    // The advert takes back the quarrel's loss, and leaves its gain.
    a->f_qinmidu = 100;
    b->f_qinmidu = 100;
    ASSERT_TRUE(GameEvent::begin(Events::矛盾));
    GameEvent::ReceiveMsg(EventMsg("帮助A"));
    GameEvent::CancelResult();
    // Looked up again by key, not read through the rows fetched before the undo. The gain of 50
    // stays with the first, while the second is back at its 100.
    EXPECT_EQ(M_Npc::GetEntity("清禾")->f_qinmidu, 150);
    EXPECT_EQ(M_Npc::GetEntity("清苔")->f_qinmidu, 100);
    EXPECT_FALSE(GameEvent::HasEvent());
}

TEST_F(YearlyEvents, WeightsFollowWhatTheHeroHasAndWhoIsAround)
{
    beginFullLife();
    EXPECT_EQ(weightOf(Events::请求物品), 16) << "two askers between 50 and 250";
    EXPECT_EQ(weightOf(Events::送礼), 9);
    EXPECT_EQ(weightOf(Events::矛盾), 60);
    EXPECT_EQ(weightOf(Events::私语), 25);
    EXPECT_EQ(weightOf(Events::破庙), 35) << "five stacks of goods";
    EXPECT_EQ(weightOf(Events::收材料), 40);
    EXPECT_EQ(weightOf(Events::求助), 25);
    EXPECT_EQ(weightOf(Events::异性队友), 20);
    EXPECT_EQ(weightOf(Events::赠药), 25);
    EXPECT_EQ(weightOf(Events::门派比试), 50);
    EXPECT_EQ(weightOf(Events::教训), 40);
    EXPECT_EQ(weightOf(Events::抢劫), 36);

    // Fewer goods than a request needs, a hero strong enough, a hero of ill repute, a lone wanderer.
    heroItems().front()->f_iseuipped = true;
    M_XingNang::FindEntity([](const M_XingNang& item) { return item.f_type == ItemType::琴谱; }).Delete();
    hero()->f_gongli = 54'250;
    hero()->f_xiayi = 0;
    hero()->f_menpai = MenPai::江湖;
    for (const Events kind :
         {Events::抢劫, Events::求助, Events::赠药, Events::门派比试, Events::同门问答, Events::草药换装备})
        EXPECT_EQ(weightOf(kind), 0) << enumName(kind).toStdString();
    // Age alone closes this event; it had a weight of 20 at 25.
    hero()->f_old = 40;
    EXPECT_EQ(weightOf(Events::异性队友), 0);
}

// Only a stranger asks to come along: a companion already in the party is nobody's suitor.
TEST_F(YearlyEvents, NoCompanionAsksToComeAlong)
{
    beginFullLife();
    // The same conditions a suitor has to meet, apart from not being a teammate. Were the event's
    // own conditions to change, this search would have to follow.
    const Rows<M_Npc> suitors = M_Npc::FindEntities([](const M_Npc& npc) {
        return npc.f_sex != hero()->f_sex && npc.f_type == JueSeType::普通 && npc.f_gongli < hero()->f_gongli &&
               !npc.f_area.isEmpty() && npc.f_menpai != hero()->f_menpai;
    });
    ASSERT_FALSE(suitors.empty());
    ASSERT_GT(weightOf(Events::异性队友), 0);
    // Suitors must be weaker than the hero, so equal power rules out all of them. The first is
    // then made weak again but put in the party, which leaves that as the one reason for a weight
    // of zero.
    for (const Row<M_Npc>& suitor : suitors)
        suitor->f_gongli = hero()->f_gongli;
    suitors.front()->f_gongli = 0;
    suitors.front()->f_isteammate = true;
    EXPECT_EQ(weightOf(Events::异性队友), 0);
}

// The craftsman's offer weighs every standard recipe of the hero's grade that his stock pays for, whoever could make
// it; it is made only by someone who can: a smith for the hero's own weapon, a tailor for anything else.
TEST_F(YearlyEvents, TheCraftsmansOfferWeighsEveryRecipeTheStockPaysForAndIsMadeWhereSomeoneCan)
{
    beginFullLife();
    hero()->f_dengji = Dengji::江湖新秀;
    const Row<M_XingNang> sword = giveGear(ItemType::剑);
    // A worn weapon is recorded twice, by the flag on the item and by its uid on the hero, and
    // both are set here. The second hand is emptied so that the sword is the only weapon.
    sword->f_iseuipped = true;
    hero()->f_wq1_uid = sword->f_uid;
    hero()->f_wq2_uid.clear();
    // Counted from the table instead of through the event, as an independent measure. With 18 such
    // recipes at 15 each, the expected weight is 270.
    const int tin = int(M_PeiFang::CountEntities([](const M_PeiFang& recipe) {
        return recipe.f_cailiao2 == "锡石" && recipe.f_chanwurare == ItemRare::一阶 &&
               !recipe.f_tuzhi.startsWith("基础");
    }));
    ASSERT_EQ(tin, 18) << "the first grade's weapons, all paid with tin";
    EXPECT_EQ(weightOf(Events::生产道具), 15 * tin);

    // Turns the friendship of the chosen craftsmen negative, which is enough to keep them from
    // working for the hero. They stay in the world, so the other tables are untouched.
    const auto sendAway = [](auto isCraftsman) {
        M_Npc::ForEachEntity([&](M_Npc& npc) {
            if (isCraftsman(npc))
                npc.f_qinmidu = -1;
        });
    };
    sendAway([](const M_Npc& npc) { return npc.f_caifeng >= 2; });
    EXPECT_EQ(weightOf(Events::生产道具), 15 * tin) << "no tailor is left, and every recipe still counts";
    // The product is drawn at random, so one sword could be luck. Ten offers in a row make it very
    // unlikely that other products are still possible.
    for (int draw = 0; draw < 10; ++draw) {
        ASSERT_TRUE(GameEvent::begin(Events::生产道具));
        const QString product = GameDialogue::variable("itemname").toString();
        // The conversation knows the product by its display name, so the item is looked up by that
        // and not by its key.
        EXPECT_EQ(M_GItem::FindEntity([&](const M_GItem& item) { return item.f_chnname == product; })->f_type,
                  ItemType::剑)
            << "only a smith is left, for the hero's own weapon: " << product.toStdString();
        GameEvent::ReceiveMsg(EventMsg("结束"));
    }
    sendAway([](const M_Npc& npc) { return npc.f_duanzao >= 2; });
    EXPECT_EQ(weightOf(Events::生产道具), 0) << "nobody is left to make anything";
}

TEST_F(YearlyEvents, TheRumourNamesACharacterOnTheMapAndLeavesNoPasserByBehind)
{
    beginFullLife();
    const Row<M_Npc> owner = M_Npc::GetEntity("宁小满");
    // Clears the mark on the sword that beginFullLife gave away, so that the test starts with
    // nothing to talk about.
    M_XingNang::ForEachEntity([](M_XingNang& item) { item.f_isnew = false; });
    EXPECT_EQ(weightOf(Events::私语), 0);
    const Row<M_XingNang> shopGoods = giveGear(ItemType::剑, ItemRare::四阶);
    // A shop's stock belongs to the owner's name with this suffix. It is new and of a higher grade
    // than the sword below, yet must not raise the weight.
    shopGoods->f_juesename = owner->f_name + "_shop";
    shopGoods->f_isnew = true;
    EXPECT_EQ(weightOf(Events::私语), 0) << "a shop is nobody to talk of";
    const Row<M_XingNang> sword = giveGear(ItemType::剑, ItemRare::三阶);
    sword->f_juesename = owner->f_name;
    sword->f_isnew = true;
    EXPECT_EQ(weightOf(Events::私语), 25);

    // An event left half-way by quitting the game leaves its passer-by in the save.
    ASSERT_TRUE(GameEvent::begin(Events::私语));
    quitAndContinue();
    ASSERT_TRUE(GameEvent::begin(Events::私语));
    // The passer-by left in the save and the one now needed share this name. Exactly one may
    // exist, so beginning the event has to clear away or reuse the old one.
    EXPECT_EQ(M_Npc::CountEntities([](const M_Npc& npc) { return npc.f_name == "SiYu_NPC"; }), 1);
    EXPECT_EQ(GameDialogue::variable("duihua").toString(),
              "最近江湖上有传闻，听说" + enumName(M_Area::GetEntity(owner->f_area)->f_didian) + "的[em6]" +
                  fullName(owner) + "[/em6]得到了一把[em6]" + M_GItem::GetEntity(sword->f_daojuname)->f_chnname +
                  "[/em6]，真想去见识一下。");
    talk::choose("听听");
    EXPECT_FALSE(M_Npc::GetEntity("SiYu_NPC"));
}

TEST_F(YearlyEvents, TheLessonRaisesTheTeammateALevelAndRebuildsItsArts)
{
    beginFullLife();
    const Row<M_Npc> pupil = M_Npc::GetEntity("清禾");
    // With the other two out of the party, the lesson can only go to this pupil.
    M_Npc::GetEntity("清苔")->f_isteammate = false;
    M_Npc::GetEntity("清业")->f_isteammate = false;
    // A gain from 280 is cut off at the upper bound of 300.
    pupil->f_qinmidu = 280;
    pupil->f_exp = 0;
    ASSERT_TRUE(GameEvent::begin(Events::队友升级));
    GameEvent::ReceiveMsg(EventMsg("请教战斗", true));
    EXPECT_EQ(pupil->f_lv, 2);
    EXPECT_EQ(pupil->f_qinmidu, 300);
    EXPECT_GT(M_JSWugong::CountEntities([&](const M_JSWugong& art) { return art.f_juesename == pupil->f_name; }), 0);
    EXPECT_TRUE(talk::results().contains("接受了你的指点后，功力大增"));
    EXPECT_EQ(GameDialogue::variable("step"), 1);
}

// Every art of the sect's school asks for more than this teammate has: the lesson leaves it knowing none, not two at
// level 0, and with nothing in its cultivation and masteries.
TEST_F(YearlyEvents, TheLessonTeachesAWeakTeammateNoArtItCannotHold)
{
    beginFullLife();
    const Row<M_Npc> pupil = M_Npc::GetEntity("清禾");
    M_Npc::GetEntity("清苔")->f_isteammate = false;
    M_Npc::GetEntity("清业")->f_isteammate = false;
    // Sets the four base attributes and, below, their increases, so that nothing lifts the pupil
    // above 200. The assertion that follows makes sure the lowest grade of arts asks for more,
    // without which the test would show nothing.
    pupil->f_lvli_0 = pupil->f_gengu_0 = pupil->f_tipo_0 = pupil->f_shenfa_0 = 200;
    pupil->f_lvli_up = pupil->f_gengu_up = pupil->f_tipo_up = pupil->f_shenfa_up = 0;
    const auto humblest = M_GWeiLi::FindEntity([](const M_GWeiLi& level) { return level.f_rare == WuGongRare::入门; });
    ASSERT_GT(humblest->f_npcshuxing, 200) << "the school's humblest arts are out of reach";
    ASSERT_TRUE(GameEvent::begin(Events::队友升级));
    GameEvent::ReceiveMsg(EventMsg("请教战斗", true));
    EXPECT_EQ(pupil->f_lv, 2);
    EXPECT_EQ(M_JSWugong::CountEntities([&](const M_JSWugong& art) { return art.f_juesename == pupil->f_name; }), 0);
    // These totals must be rebuilt even when no art was learned, or figures from the pupil's
    // earlier arts would remain.
    for (const int value :
         {pupil->f_xiuwei, pupil->f_neigong, pupil->f_quanzhang, pupil->f_daojian, pupil->f_qiangbang, pupil->f_anqi})
        EXPECT_EQ(value, 0);
    EXPECT_TRUE(talk::results().contains("接受了你的指点后，功力大增"));
}

TEST_F(YearlyEvents, WhatWasBoughtStaysWhenTheAdvertTakesBackThePrice)
{
    beginFullLife();
    ASSERT_TRUE(GameEvent::begin(Events::求助));
    // Counted after the event has begun, so that the three new pieces are what the outcome itself
    // brings.
    const int goods = int(heroItems().size());
    GameEvent::ReceiveMsg(EventMsg("据为己有"));
    EXPECT_EQ(hero()->f_xiayi, 35);
    EXPECT_EQ(int(heroItems().size()), goods + 3) << "three different pieces";
    // Undoes only the loss of chivalry, from 35 back to 50; the three pieces remain.
    GameEvent::CancelResult();
    EXPECT_EQ(hero()->f_xiayi, 50);
    EXPECT_EQ(int(heroItems().size()), goods + 3);

    ASSERT_TRUE(GameEvent::begin(Events::草药换装备));
    GameEvent::ReceiveMsg(EventMsg("交换"));
    // 60 less 25 leaves 35. By the amounts given here a herb is worth 20文.
    EXPECT_EQ(findStack(heroKey, "止血草")->f_qty, 35) << "25 herbs make 500 文 for a newcomer";
    GameEvent::CancelResult();
    EXPECT_EQ(findStack(heroKey, "止血草")->f_qty, 60);
}

TEST_F(YearlyEvents, TheVillainsTakeTheFinestThingButNeverTheBoundSword)
{
    beginFullLife();
    // Two grades above the best gear of beginFullLife, so the robbers' pick is certain.
    const Row<M_XingNang> finest = giveGear(ItemType::刀, ItemRare::五阶);
    ASSERT_TRUE(GameEvent::begin(Events::抢劫));
    EXPECT_EQ(GameDialogue::variable("itemname").toString(), finest->f_showname);
    GameEvent::ReceiveMsg(EventMsg("交出"));
    EXPECT_FALSE(finest);
    EXPECT_TRUE(talk::results().contains("失去了「" + finest->f_showname + "」"));
    GameEvent::ReceiveMsg(EventMsg("结束"));

    const Row<M_XingNang> bound = giveGear(ItemType::剑, ItemRare::五阶);
    // The name alone exempts the sword. It is of the fifth grade like the blade taken before, and
    // would otherwise be the finest thing left.
    bound->f_name = "白湘青冥剑";
    ASSERT_TRUE(GameEvent::begin(Events::抢劫));
    EXPECT_NE(GameDialogue::variable("itemname").toString(), bound->f_showname);
    GameEvent::ReceiveMsg(EventMsg("交出"));
    // Still there after something has been handed over, so the exemption holds for the taking as
    // well as for the demand.
    EXPECT_TRUE(bound);
}

} // namespace
} // namespace liunian

namespace liunian {
namespace {

// Covers a quit during the fight, when no outcome has been applied. The event is not resumed
// afterwards and the gold is unchanged.
TEST_F(YearlyEvents, QuittingInTheMiddleOfAFightLeavesTheLifeAsItWas)
{
    beginFullLife();
    // Taken before the first event, so the last comparison covers the strangers of both the
    // abandoned and the finished one.
    const int characters = M_Npc::CountEntities();
    const int gold = hero()->f_gold;
    ASSERT_TRUE(GameEvent::begin(Events::捡包袱));
    talk::choose("来拿");
    quitAndContinue();
    EXPECT_FALSE(GameEvent::HasEvent());
    EXPECT_EQ(hero()->f_gold, gold);

    // The stranger of the event that never ended goes when the next one comes.
    ASSERT_TRUE(GameEvent::begin(Events::捡包袱));
    talk::choose("打开");
    talk::listen();
    EXPECT_FALSE(GameEvent::HasEvent());
    EXPECT_EQ(M_Npc::CountEntities(), characters);
}

} // namespace
} // namespace liunian
