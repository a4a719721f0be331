/*
 * Runs the chain of errands, in which the reward for one ring draws the next, and checks each kind
 * of errand, the prizes of chosen rings and the tables behind them. The quest row holds all the
 * state: f_intparam1 the kind, f_intparam2 the ring, f_step the progress, and the remaining fields
 * the people and goods asked for. Paying an errand overwrites these fields, so tests copy whatever
 * they need before claiming. Turning the row into a chosen kind lets them avoid the random draw.
 */
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "economy/life_skills.h"
#include "engine/Clock.h"
#include "engine/Stage.h"
#include "engine/handlers.h"
#include "engine/service.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "quests/commissions/errands.h"
#include "screens/economy/SongLiWindow.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

using namespace errands;

Row<M_RenWu> chain()
{
    return M_RenWu::FindEntity([](const M_RenWu& row) { return row.f_questtype == QuestType::跑环; });
}

// Each comparison adds 0 or 1, so a second chain would show, which chain() with its single result
// could not tell.
int chains()
{
    int count = 0;
    M_RenWu::ForEachEntity([&](const M_RenWu& row) { count += row.f_questtype == QuestType::跑环; });
    return count;
}

// Sums the quantities of the hero's own pieces that pass the test; belongings of other characters
// share the table and are left out.
int held(const std::function<bool(const M_XingNang&)>& fits)
{
    int count = 0;
    M_XingNang::ForEachEntity([&](const M_XingNang& item) {
        if (item.f_juesename == heroKey && fits(item))
            count += item.f_qty;
    });
    return count;
}

int jade(ItemRare grade)
{
    return held([=](const M_XingNang& item) { return item.f_type == ItemType::玉石 && item.f_rare == grade; });
}

class RingOfErrands : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        resetServices();
        beginLife({.gold = 1000});
        talk::listen();
    }

    static void talkTo(const QString& key) { GameDialogue::TalkTo(M_Npc::GetEntity(key)); }

    static void takeUpTheChain()
    {
        talkTo("闻人笑");
        talk::choose("江湖历练");
        talk::choose("晚辈愿往");
        talk::leave();
    }

    // The same ring, turned into an errand of the kind.
    static void turnInto(Kind kind)
    {
        // The kind goes into the row first, because drawAgain() is given nothing but the row to
        // draw people and goods for. The ring number stays.
        chain()->f_intparam1 = kind;
        drawAgain(chain(), nullptr);
    }

    // Claims the errand from whoever the chain waits at, checks that it paid and moved on, and returns what was said.
    static QString claimAt(const QString& key, const QString& choice = {}, int cost = 0)
    {
        // Ring, gold and pay are read before the talk, since the claim replaces them with those of
        // the next errand. This cannot serve for the last ring, after which chain() finds no row.
        const int ring = chain()->f_intparam2;
        const int gold = hero()->f_gold;
        const int pay = chain()->f_rewardvalue;
        talkTo(key);
        talk::choose("江湖历练");
        if (!choice.isEmpty())
            talk::choose(choice);
        const QString heard = talk::listen();
        talk::leave();
        EXPECT_EQ(hero()->f_gold, gold + pay - cost) << "ring " << ring;
        EXPECT_EQ(chain()->f_intparam2, ring + 1);
        EXPECT_EQ(chain()->f_step, 1);
        return heard;
    }

    static void teachTheRuffian()
    {
        // Refilled so that the fight can be afforded whatever earlier errands have spent.
        hero()->f_xingdongli = 6;
        talkTo(chain()->f_missiontarget);
        talk::choose("教你做人");
        fights::win();
        talk::leave();
    }

    static bool offersEntry(const QString& key)
    {
        talkTo(key);
        const bool offered = talk::choices().join('|').contains("江湖历练");
        talk::leave();
        return offered;
    }
};

TEST_F(RingOfErrands, TheOldHandStartsAChainOfLettersOutOfTown)
{
    talkTo("闻人笑");
    talk::choose("江湖历练");
    talk::choose("晚辈愿往");
    EXPECT_TRUE(talk::listen().contains("你帮我把这书信交给"));
    talk::leave();
    const Row<M_RenWu> row = chain();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->f_renwuname, "江湖历练·1");
    EXPECT_EQ(row->f_rewardvalue, 300);
    // No term is set, so the year's turn below must leave the chain running.
    EXPECT_EQ(row->f_qixian, 0);
    const Row<M_Npc> addressee = M_Npc::GetEntity(row->f_missiontarget);
    EXPECT_NE(addressee->f_area, "ly_hlkz");
    EXPECT_NE(addressee->f_menpai, hero()->f_menpai);
    // With a letter, the one who receives it is also the one who pays.
    EXPECT_EQ(row->f_faqijuese, addressee->f_name);
    EXPECT_FALSE(GameQuest::nextYear());
    EXPECT_TRUE(chain());
}

TEST_F(RingOfErrands, OnlyOneChainRunsAndOnlyForAGrownHero)
{
    takeUpTheChain();
    talkTo("闻人笑");
    EXPECT_FALSE(talk::choices().join('|').contains("江湖历练"));
    talk::leave();
    // Calls the handler past the conversation, which already hides the entry: it must refuse a
    // second chain by itself.
    Handlers::all()["CreatePaoHuanQuest"].call({});
    EXPECT_EQ(chains(), 1);

    // One chain pays its errand once.
    const int gold = hero()->f_gold;
    GameQuest::ReceiveMsg(QuestMsg("跑环奖励"));
    EXPECT_EQ(hero()->f_gold, gold + 300);

    // With the chain gone, only the age of 19 can still keep the entry away.
    chain().Delete();
    hero()->f_old = 19;
    talkTo("闻人笑");
    EXPECT_FALSE(talk::choices().join('|').contains("江湖历练"));
}

// Through every kind of errand, with the game closed and opened again at each step.
TEST_F(RingOfErrands, EachKindOfErrandIsRunAndPaidWhereItWasAsked)
{
    takeUpTheChain();
    quitAndContinue();
    claimAt(chain()->f_missiontarget);

    // Goods: asked for only once they are in the bag; handed in through the window, then claimed after a reload.
    turnInto(Goods);
    const QString needy = chain()->f_faqijuese;
    EXPECT_FALSE(offersEntry(needy));
    // The row keeps type and grade as the names of their enum values. The chain is looked up on
    // each call, so the same test fits the later goods errands too.
    const auto isAsked = [](const M_GItem& item) {
        return enumName(item.f_type) == chain()->f_strparam1 && enumName(item.f_rare) == chain()->f_strparam2;
    };
    AddToXingNang(M_GItem::FindEntity(isAsked), heroKey, 1);
    // Having the item is not enough for the quest's text; this message makes it count the bag
    // again.
    GameQuest::ReceiveMsg(QuestMsg("购买"));
    EXPECT_TRUE(chain()->f_detail.endsWith("（1/1）"));
    talkTo(needy);
    talk::choose("江湖历练");
    talk::choose("奉上");
    auto* window = qobject_cast<SongLiWindow*>(stage().windows()->top());
    ASSERT_TRUE(window);
    window->selectItem(0);
    window->actionClick();
    EXPECT_EQ(chain()->f_step, 2);
    // The bag row only names its item, so type and grade come from the item table. Nothing that
    // fits may be left once it has been handed over.
    EXPECT_EQ(held([&](const M_XingNang& item) { return isAsked(*M_GItem::GetEntity(item.f_daojuname)); }), 0);
    quitAndContinue();
    claimAt(needy);

    // A hand with gathering and with a craft: the game closed before the pay, which then waits at the asker.
    for (const Kind kind : {Gathering, Production}) {
        turnInto(kind);
        const QString asker = chain()->f_faqijuese;
        const int points = hero()->f_xingdongli;
        // One point short of the first level: the hand lent raises the skill, and says so, but not the point.
        const LifeSkill* skill = lifeSkill(chain()->f_strparam1);
        ASSERT_TRUE(skill);
        (*hero()).*skill->level = 0;
        (*hero()).*skill->experience = skill->experienceNeeded(0) - 1;
        talkTo(asker);
        talk::choose("江湖历练");
        talk::choose("动手帮忙");
        EXPECT_EQ(chain()->f_step, 4);
        EXPECT_EQ(hero()->f_xingdongli, points - 1);
        EXPECT_EQ((*hero()).*skill->level, 1);
        const QString lines = talk::results();
        EXPECT_TRUE(lines.contains(skill->name + "技能等级上升到了1级")) << lines.toStdString();
        EXPECT_FALSE(lines.contains("经验增加了")) << lines.toStdString();
        quitAndContinue();
        claimAt(asker);
    }

    // A bout lost, tried again and won, and claimed after a reload.
    turnInto(Spar);
    const QString opponent = chain()->f_faqijuese;
    talkTo(opponent);
    talk::choose("江湖历练");
    talk::choose("请赐教");
    fights::lose();
    talk::leave();
    // A lost bout leaves the errand open at its first step, so the same opponent can be asked
    // again.
    EXPECT_EQ(chain()->f_step, 1);
    talkTo(opponent);
    talk::choose("江湖历练");
    talk::choose("请赐教");
    fights::win();
    EXPECT_EQ(chain()->f_step, 2);
    quitAndContinue();
    claimAt(opponent);

    // The ruffian speaks up at once; he and both his friends are gone once the lesson is paid.
    turnInto(Lesson);
    // Copied now, because the claim draws a new errand over these fields.
    const QStringList gang{chain()->f_missiontarget, chain()->f_strparam1, chain()->f_strparam2};
    const QString asker = chain()->f_faqijuese;
    teachTheRuffian();
    EXPECT_EQ(chain()->f_step, 4);
    EXPECT_TRUE(M_Npc::GetEntity(gang[0])->f_isescape);
    quitAndContinue();
    claimAt(asker);
    for (const QString& key : gang)
        EXPECT_FALSE(M_Npc::GetEntity(key)) << key.toStdString();

    // The fighter is sized up, and the one who asked hears the report.
    turnInto(Scouting);
    const QString fighter = chain()->f_strparam1;
    const QString curious = chain()->f_missiontarget;
    // The one waiting for the report has nothing to offer until the fighter has been sized up.
    EXPECT_FALSE(offersEntry(curious));
    talkTo(fighter);
    talk::choose("江湖历练");
    talk::choose("攀谈试探");
    talk::leave();
    EXPECT_EQ(chain()->f_step, 2);
    quitAndContinue();
    const QString report = claimAt(curious);
    EXPECT_TRUE(report.contains(fullName(M_Npc::GetEntity(fighter)) + "是")) << report.toStdString();
    EXPECT_TRUE(report.contains("的看家本领。"));

    // Paying for the goods instead of bringing them, first with enough and then with less than the price.
    turnInto(Goods);
    // The goods are put in the bag again because the asker has no entry without them; the choice
    // then pays in gold instead.
    AddToXingNang(M_GItem::FindEntity(isAsked), heroKey, 1);
    const int price = goodsPrice(*chain());
    EXPECT_GT(price, 1);
    // The chain stands at 8 by now. Set back to 7, the two claims that follow bring it to 9, just
    // before the tenth ring.
    chain()->f_intparam2 = 7;
    claimAt(chain()->f_faqijuese, "折成", price);
    turnInto(Goods);
    AddToXingNang(M_GItem::FindEntity(isAsked), heroKey, 1);
    // With less than the price in hand the asker settles for what there is, so the cost is 1 and
    // the pay comes on top of an empty purse.
    hero()->f_gold = 1;
    claimAt(chain()->f_faqijuese, "折成", 1);

    // The tenth ring is a lesson, with a manual besides the gold.
    EXPECT_EQ(chain()->f_intparam2, 9);
    EXPECT_NE(chain()->f_intparam1, Lesson);
    turnInto(Letter);
    claimAt(chain()->f_missiontarget);
    EXPECT_EQ(chain()->f_intparam1, Lesson);
    const auto learnt = [] { return M_JiaoXue::FindEntities([](const M_JiaoXue& row) { return row.f_islearn; }); };
    const size_t manuals = learnt().size();
    // The claim at the end of the lesson replaces the asker, so the key is taken beforehand.
    const QString lastAsker = chain()->f_faqijuese;
    teachTheRuffian();
    claimAt(lastAsker);
    EXPECT_EQ(learnt().size(), manuals + 1);
}

TEST_F(RingOfErrands, AnErrandWhoseCharacterIsGoneIsAskedAgainAtTheYearsTurn)
{
    takeUpTheChain();
    for (const Kind kind : {Letter, Scouting, Lesson}) {
        turnInto(kind);
        // A ring number the chain has not reached by itself, so a restart from 1 would show. The
        // new draw must keep both it and the kind.
        chain()->f_intparam2 = 7;
        // Gone from the world, or taken off the map.
        const QString gone = kind == Scouting ? chain()->f_strparam1 : chain()->f_missiontarget;
        // Scouting is broken through the fighter, who stays in the world without an area; the
        // other kinds lose their target altogether.
        if (kind == Scouting)
            M_Npc::GetEntity(chain()->f_strparam1)->f_area.clear();
        else
            Delete(M_Npc::GetEntity(chain()->f_missiontarget), true);
        EXPECT_FALSE(GameQuest::nextYear());
        EXPECT_EQ(chain()->f_intparam1, kind);
        EXPECT_EQ(chain()->f_intparam2, 7);
        EXPECT_EQ(chain()->f_renwuname, "江湖历练·7");
        EXPECT_TRUE(M_Npc::GetEntity(chain()->f_missiontarget));
        EXPECT_TRUE(M_Npc::GetEntity(chain()->f_faqijuese));
        if (kind == Scouting) {
            EXPECT_TRUE(M_Npc::GetEntity(chain()->f_strparam1));
            EXPECT_NE(chain()->f_strparam1, gone);
        } else {
            EXPECT_NE(chain()->f_missiontarget, gone);
        }
    }
    // An errand whose people are all there stays as it is.
    const QString target = chain()->f_missiontarget;
    GameQuest::nextYear();
    EXPECT_EQ(chain()->f_missiontarget, target);

    // So does one whose asker only keeps out of sight after a beating: the year's turn brings him back, and the hand
    // already lent is still to be paid for.
    turnInto(Gathering);
    // Stands for help already lent. Drawing the errand anew would lose this step, and with it the
    // pay.
    chain()->f_step = 4;
    const QString asker = chain()->f_faqijuese;
    M_Npc::GetEntity(asker)->f_isescape = true;
    GameQuest::nextYear();
    EXPECT_EQ(chain()->f_faqijuese, asker);
    EXPECT_EQ(chain()->f_step, 4);
}

// One ring and what it must pay: gold, at most one piece of jade, and either one of the listed
// goods or, with no list, a manual.
struct Prize {
    int ring;
    int gold;
    std::optional<ItemRare> jade;
    QStringList oneOf; // Of the goods it adds; empty for a manual.
};

void PrintTo(const Prize& prize, std::ostream* out)
{
    *out << "ring " << prize.ring;
}

class TenthRings : public RingOfErrands, public testing::WithParamInterface<Prize> {};

TEST_P(TenthRings, PayTheirPrize)
{
    const Prize& prize = GetParam();
    takeUpTheChain();
    // The ring is set before the errand is drawn, so that the draw already belongs to it.
    chain()->f_intparam2 = prize.ring;
    turnInto(Lesson);
    const int gold = hero()->f_gold;
    const int manuals = int(M_JiaoXue::FindEntities([](const M_JiaoXue& row) { return row.f_islearn; }).size());
    const int jades = held([](const M_XingNang& item) { return item.f_type == ItemType::玉石; });
    const int goods = held([&](const M_XingNang& item) { return prize.oneOf.contains(item.f_daojuname); });

    // The reward message is sent directly, which spares the fight and tests the payment alone.
    const QuestDialogueInfo answer = GameQuest::ReceiveMsg(QuestMsg("跑环奖励"));
    EXPECT_EQ(hero()->f_gold, gold + prize.gold);
    // Counted over all grades first, so a piece of the wrong grade or a second one would also
    // fail.
    EXPECT_EQ(held([](const M_XingNang& item) { return item.f_type == ItemType::玉石; }), jades + (prize.jade ? 1 : 0));
    if (prize.jade) {
        EXPECT_EQ(jade(*prize.jade), 1);
    }
    if (prize.oneOf.isEmpty()) {
        EXPECT_EQ(int(M_JiaoXue::FindEntities([](const M_JiaoXue& row) { return row.f_islearn; }).size()), manuals + 1);
    } else {
        EXPECT_EQ(held([&](const M_XingNang& item) { return prize.oneOf.contains(item.f_daojuname); }), goods + 1);
    }
    // After the last ring the chain is removed; before it, the answer introduces the next errand
    // and the ring goes up by one.
    if (prize.ring == lastRing) {
        EXPECT_EQ(answer.variables["nexthuan"].toString(), "这已经是最后一个任务了。");
        EXPECT_FALSE(chain());
    } else {
        EXPECT_TRUE(answer.variables["nexthuan"].toString().startsWith("接下来...\n"));
        EXPECT_EQ(chain()->f_intparam2, prize.ring + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Rings, TenthRings,
                         testing::Values(Prize{10, 300, {}, {}}, Prize{50, 1250, ItemRare::四阶, {"清虚丹"}},
                                         Prize{60,
                                               1250,
                                               ItemRare::四阶,
                                               {"穿云掌套", "碧水剑", "冷月宝刀", "鸳鸯刀", "提卢枪", "火龙枪",
                                                "紫金珊瑚杖", "盘花棍", "黑血神针", "峨眉刺"}},
                                         Prize{80, 5000, ItemRare::五阶, {"紫金丹"}},
                                         Prize{100, 5000, ItemRare::五阶, {"金缕玉衣", "孔雀罗织"}}));

// Needs no life or chain: the functions under test work from the ring number and, for the draw,
// the kind before it.
class ErrandTables : public GameTest {};

TEST_F(ErrandTables, ChangeAtTheirRings)
{
    struct Rung {
        int ring;
        int gold;
        ItemRare grade;
        PowerWindow window;
    };
    using enum ItemRare;
    // Several pairs sit on both sides of a change. From 9 to 10 the grade rises while the gold
    // stays at 300; from 79 to 80 gold, grade and the window of strength all change.
    for (const Rung& rung :
         {Rung{9, 300, 一阶, {200, 900}}, Rung{10, 300, 二阶, {200, 900}}, Rung{20, 300, 二阶, {1000, 1800}},
          Rung{29, 300, 二阶, {1000, 1800}}, Rung{30, 700, 三阶, {2000, 4000}}, Rung{54, 1250, 三阶, {7500, 9500}},
          Rung{55, 1250, 四阶, {7500, 9500}}, Rung{79, 2500, 四阶, {16000, 25000}},
          Rung{80, 5000, 五阶, {28000, 40000}}, Rung{100, 5000, 五阶, {40000, 55000}}}) {
        EXPECT_EQ(getRewardGold(rung.ring), rung.gold) << rung.ring;
        EXPECT_EQ(getItemRare(rung.ring), rung.grade) << rung.ring;
        EXPECT_EQ(getGongLi(rung.ring).lowest, rung.window.lowest) << rung.ring;
        EXPECT_EQ(getGongLi(rung.ring).highest, rung.window.highest) << rung.ring;
    }
}

TEST_F(ErrandTables, AKindNeverComesTwiceAndEveryTenthRingIsALesson)
{
    std::map<int, int> afterALetter;
    for (int draw = 0; draw < 3000; ++draw) {
        // At a tenth ring the lesson wins over the rule against repeats, even straight after
        // another lesson.
        EXPECT_EQ(drawKind(40, Lesson), Lesson);
        // Ring 39 must not draw a lesson either, since ring 40 is bound to be one and the kind
        // would come twice in a row.
        EXPECT_NE(drawKind(39, Letter), Lesson);
        EXPECT_NE(drawKind(41, Lesson), Lesson);
        EXPECT_NE(drawKind(43, Scouting), Scouting);
        ++afterALetter[drawKind(42, Letter)];
    }
    EXPECT_EQ(afterALetter.count(Letter), 0u);
    // Fifteen entries: two for goods, a spar or a lesson, three for the rest.
    EXPECT_NEAR(afterALetter[Goods] / 3000.0, 2 / 15.0, 0.03);
    // The margin of 0.03 is 90 of the 3000 draws, more than four standard deviations for either
    // share, so chance rarely fails the test. It still tells 2/15 = 0.133 from 3/15 = 0.2.
    EXPECT_NEAR(afterALetter[Scouting] / 3000.0, 3 / 15.0, 0.03);
}

} // namespace
} // namespace liunian
