/*
 * Covers what can be said and done with a character: the introduction, gifts, invitations, peace,
 * spars and duels, and the penalty and tutorial talks that the game opens itself. A test sets the
 * bond, purse, age or rank on the rows, meets the character and follows the menu. Results are read
 * from the rows, from dialogue variables and from the page that shows the speaker. Fights are
 * either settled by the staging helpers or skipped by calling the function that takes up the
 * conversation afterwards.
 */
#include "battle/conversation_fights.h"
#include "dialogue/TalkTest.h"
#include "dialogue/gifts.h"
#include "engine/Stage.h"
#include "frame/GameWindow.h"
#include "life/GongLi.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/number_tables.h"
#include "life/sect_career.h"
#include "screens/dialogue/DialogPage.h"
#include "staging/fights.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

using People = TalkTest;

// Takes every choice of the first menu once. A script error, an unset variable or a dead end is a logged error.
TEST_F(People, EveryoneOnTheMapAnswersEveryChoice)
{
    // Commoners of one type and sect count as one kind and are tried once; others go by their own
    // name.
    QSet<QString> seen;
    for (const auto& npc : M_Npc::FindEntities([](const M_Npc& npc) { return !npc.f_area.isEmpty(); })) {
        const QString kind = enumName(npc->f_type) + (isCommoner(*npc) ? enumName(npc->f_menpai) : npc->f_name);
        if (npc->f_type == JueSeType::练武 || npc->f_type == JueSeType::百晓生 || seen.contains(kind))
            continue;
        seen << kind;
        SCOPED_TRACE(npc->f_name.toStdString());
        // Without action points, a choice that costs some has to be refused, and the check below
        // catches one that drives them under zero.
        hero()->f_xingdongli = 0;
        GameDialogue::TalkTo(npc);
        const qsizetype count = talk::choices().size();
        EXPECT_GT(count, 0);
        for (int index = 0; index < count; ++index) {
            // A choice moves the conversation on, so the talk starts anew for each index of the
            // first menu.
            GameDialogue::TalkTo(npc);
            conversations().choose(index);
            talk::leave();
            EXPECT_EQ(hero()->f_xingdongli, 0);
        }
    }
}

TEST_F(People, TheIntroductionNamesStandingAptitudeAndTastes)
{
    const auto npc = companion("谷虚", 100);
    npc->f_rare = NPC_Rare::特殊;
    npc->f_dengji = {};
    // Grade and tastes are all set here, because the sentence below is compared whole: the two
    // tastes left on are the two it lists, and the bond of 100 is what it calls 君子之交.
    npc->f_likerare = ItemRare::二阶;
    npc->f_l_qi = npc->f_l_shu = npc->f_l_hua = npc->f_l_cha = false;
    npc->f_l_qin = npc->f_l_jiu = true;
    meet("谷虚");
    EXPECT_EQ(toPlainText(var("StartWord").toString()), "这位大侠身为真武教记名弟子，善用剑，拥有特殊的才华，武功略有小"
                                                        "成，与你是君子之交。喜好收集各种二阶或以上琴谱、酒类。");
    EXPECT_EQ(var("xunlianoption").toString(), "刀剑训练");
    EXPECT_THAT(var("qingjiaooption").toString(), Says("莫逆之交"));
}

TEST_F(People, ALessonsOwnWordsWaitForTheBondThatOpensIt)
{
    const auto npc = companion("谷虚");
    for (const auto& [bond, drills, breaks] :
         {std::tuple{99, false, false}, {100, true, false}, {299, true, false}, {300, true, true}}) {
        // Variables outlive a conversation. The marker is put back each round, and one that is
        // still there after the meeting shows that the lesson did not write its words.
        for (const char* name : {"wuyi", "canxunlian", "tuposhuxing"})
            GameDialogue::setVariable(name, "旧");
        npc->f_qinmidu = bond;
        meet("谷虚");
        // Training opens at a bond of 100 and the breakthrough at 300; each limit is tried from
        // one point below.
        EXPECT_EQ(var("wuyi") != "旧", drills) << bond;
        EXPECT_EQ(var("canxunlian") != "旧", drills) << bond;
        EXPECT_EQ(var("tuposhuxing") != "旧", breaks) << bond;
        EXPECT_EQ(var("tupooption").toString() == enumName(npc->f_tupotype) + "突破", breaks) << bond;
    }
}

TEST_F(People, NothingIsLeftOverFromTheLastPartnerAndTheYoungAreOfferedLess)
{
    meet("胡青藤");
    EXPECT_TRUE(offers("疗伤") && offers("买卖"));
    // The physician's entries must not carry over to a partner who neither heals nor trades.
    meet("谷虚");
    EXPECT_FALSE(offers("疗伤") || offers("买卖"));
    EXPECT_TRUE(offers("袭击") && offers("邀请"));

    // Below 20 another opening is used, which has neither the attack nor the invitation.
    hero()->f_old = 19;
    meet("谷虚");
    EXPECT_EQ(conversations().title(), "StartU20");
    EXPECT_FALSE(offers("袭击") || offers("邀请"));
}

TEST_F(People, AGiftCountsByTasteAndGrade)
{
    const auto npc = person("谷虚");
    npc->f_l_jiu = true;
    npc->f_l_cha = false;
    npc->f_likerare = ItemRare::二阶;
    // Puts one item of the kind and grade into the bag; the item table must hold such an item.
    const auto goods = [](ItemType kind, ItemRare grade) {
        return AddToXingNang(
            M_GItem::FindEntity([&](const M_GItem& item) { return item.f_type == kind && item.f_rare == grade; }),
            heroKey, 1);
    };
    // A liked kind of at least the liked grade earns 25 per grade, so second-grade wine gives 50.
    // Otherwise it is 5 per grade: first-grade wine is too low and gives 5, and fourth-grade tea,
    // not a liked kind, gives 20.
    const std::tuple<ItemType, ItemRare, int> cases[] = {{ItemType::酒类, ItemRare::二阶, 50},
                                                         {ItemType::酒类, ItemRare::一阶, 5},
                                                         {ItemType::茶类, ItemRare::四阶, 20}};
    for (const auto& [kind, grade, favour] : cases) {
        npc->f_qinmidu = 0;
        GameDialogue::giveGift(npc, goods(kind, grade));
        EXPECT_EQ(npc->f_qinmidu, favour);
    }

    npc->f_qinmidu = 0;
    const auto wine = goods(ItemType::酒类, ItemRare::三阶);
    meet("谷虚");
    choose({"送礼", "双手奉上"});
    // Third grade at 25 each.
    EXPECT_EQ(npc->f_qinmidu, 75);
    // The row of the wine is gone once it is given, so the handle is false.
    EXPECT_FALSE(wine);
    EXPECT_TRUE(offers("告辞"));

    // With the wine given away, asking again leaves the conversation for the game window.
    talk::choose("送礼");
    EXPECT_FALSE(GameDialogue::isShowing());
    EXPECT_TRUE(GameWindow::isShowing());
}

TEST_F(People, AnInvitationWaitsForItsConditionsAndForRoom)
{
    // The game's own conditions go first, so that the numbered list holds just the two made here.
    M_GYaoQing::ForEachEntity([](const Row<M_GYaoQing>& row) { row.Delete(); });
    for (const auto& [kind, value] : {std::pair(YaoQingType::侠义小于, 10), {YaoQingType::女队友数量, 1}}) {
        const auto condition = M_GYaoQing::NewEntity();
        condition->f_juesename = "谷虚";
        condition->f_yaoqingtype = kind;
        condition->f_intvalue = value;
    }
    // A value equal to the limit meets the first condition, so the em6 mark is on the second
    // alone.
    hero()->f_xiayi = 10;
    meet("谷虚");
    talk::choose("邀请");
    EXPECT_THAT(var("yaoqingyaoqiu").toString(), Says("\n一、侠义值小于10。\n[em6]二、拥有1名或以上女性队友。[/em6]"));
    EXPECT_FALSE(offers("一言为定"));

    // These six fill the party, and with them the condition about companions is met.
    for (const char* key : {"云芷", "清业", "苏粲", "王丞", "唐绮玉", "陆从霜"}) {
        meet(key);
        choose({"邀请", "一言为定"});
    }
    // Six have joined, but two alone carry f_lastchuzhan.
    EXPECT_EQ(M_Npc::CountEntities([](const M_Npc& npc) { return npc.f_lastchuzhan; }), 2);
    meet("谷虚");
    choose({"邀请", "一言为定"});
    // The invitation can now be accepted, yet he stays out for lack of room.
    EXPECT_FALSE(person("谷虚")->f_isteammate);

    meet("清业");
    choose({"离队", "后会有期"});
    meet("谷虚");
    choose({"邀请", "一言为定"});
    // The place that 清业 leaves goes to him together with f_lastchuzhan, while she keeps the mark
    // of having been invited once.
    EXPECT_TRUE(person("谷虚")->f_isteammate && person("谷虚")->f_lastchuzhan);
    EXPECT_TRUE(person("清业")->f_cengjingyaoqing && !person("清业")->f_isteammate);
}

TEST_F(People, PeaceCostsWhatWasAsked)
{
    const auto npc = person("谷虚");
    npc->f_gold = 1000;
    for (const auto& [intimacy, price] : {std::pair(-50, 7000), {-250, 14'000}}) {
        npc->f_qinmidu = intimacy;
        // One coin short: the payment fails and the bond stays as it was. The full price then
        // empties the purse.
        hero()->f_gold = price - 1;
        meet("谷虚");
        // Gifts are not offered while the bond is below zero, and come back once peace is paid
        // for.
        EXPECT_FALSE(offers("送礼"));
        choose({"和解", "赔钱"});
        EXPECT_EQ(npc->f_qinmidu, intimacy);

        hero()->f_gold = price;
        talk::choose("和解");
        EXPECT_THAT(talk::listen(), Says(moneyText(price)));
        talk::choose("赔钱");
        EXPECT_EQ(hero()->f_gold, 0);
        EXPECT_TRUE(offers("送礼"));
    }
}

TEST_F(People, FightsLeadBackIntoTheirConversations)
{
    const auto outlaw = M_Npc::FindEntity([](const M_Npc& npc) { return npc.f_type == JueSeType::野怪; });
    for (const bool isWin : {true, false}) {
        // Called directly, without a fight, for a win and a loss alike.
        GameDialogue::QieCuoBack(isWin, person("谷虚"));
        EXPECT_TRUE(offers("告辞"));
        GameDialogue::XiJiBack(isWin, person("清业"));
        // The partner is the character passed in, not 谷虚, with whom the talk before was held.
        EXPECT_EQ(GameDialogue::Npc(), person("清业"));
        talk::leave();
        GameDialogue::YeGuaiBack(isWin, outlaw);
        talk::leave();
    }
}

TEST_F(People, ASparIsFoughtOnceAYear)
{
    meet("谷虚");
    choose({"切磋", "请赐教"});
    fights::lose();
    EXPECT_EQ(conversations().title(), "QieCuo");
    EXPECT_EQ(var("f_qinmidu").toInt(), 25);
    // The subject can still be raised within the year, but the challenge itself is no longer
    // there.
    talk::choose("切磋");
    EXPECT_FALSE(offers("请赐教"));
}

TEST_F(People, AWonDuelBringsAPrizeAndStrengthensTheSectOnceAYear)
{
    hero()->f_diwei = DiWei::掌门;
    sectInfo()->f_fangzhen = FangZhen::生2凝1;
    sectInfo()->f_shengchanli = 0;
    // Counted before the duel, which adds fighters under keys of its own; after it they have to be
    // gone.
    const int people = M_Npc::CountEntities();
    meet("弘渡");
    choose({"门派比武", "下场"});
    EXPECT_EQ(fullName(person("比武对手2")), "菩提门高手");
    EXPECT_EQ(fullName(person("比武对友1")), "真武教高手");
    fights::win();

    EXPECT_EQ(conversations().title(), "BiWu");
    EXPECT_THAT(talk::results(), Says("获得了" + var("itemname").toString()));
    // Production started at 0, so this range is the gain from one win.
    EXPECT_THAT(sectInfo()->f_shengchanli, testing::AllOf(testing::Ge(25), testing::Le(34)));
    EXPECT_EQ(M_Npc::CountEntities(), people);
    talk::leave();
    meet("弘渡");
    talk::choose("门派比武");
    EXPECT_FALSE(offers("下场"));
}

TEST_F(People, ADuelWhosePrizeIsGoneIsStillWon)
{
    hero()->f_diwei = DiWei::掌门;
    // Points each row at a manual named "lost", so that the duel has no prize to hand over.
    M_ChuanShou::ForEachEntity([](M_ChuanShou& row) {
        row.f_biwucishu = 1;
        row.f_mijiname = "lost";
    });
    const int items = M_XingNang::CountEntities();
    // BiWuBack() is given no character, so the meeting before it supplies the partner.
    meet("弘渡");
    GameDialogue::BiWuBack(true);
    EXPECT_THAT(talk::listen(), testing::AllOf(Says("掌门"), testing::Not(Says("奉上"))));
    EXPECT_EQ(M_XingNang::CountEntities(), items);
}

TEST_F(People, ThePortraitComesBackAfterASecondThought)
{
    const auto speaker = [] { return overlay<DialogPage>().property("speaker").toMap()["name"].toString(); };
    meet("谷虚");
    talk::choose("袭击");
    // A thought has no speaker; dropping it must bring the name back.
    EXPECT_EQ(speaker(), "");
    talk::choose("按下此念");
    EXPECT_EQ(speaker(), "谷虚");
}

TEST_F(People, BeforeAFightIsOfferedTheSpeakersStrengthStandsBesideTheHeros)
{
    const auto speaker = [] { return overlay<DialogPage>().property("speaker").toMap(); };
    const Row<M_Npc> rival = person("谷虚");
    // Three times and a third of the rival's strength, so that the comparison is tried both ways.
    for (const int heroPower : {rival->f_gongli * 3, rival->f_gongli / 3}) {
        // The card tells the figure that the fight gives the hero: the better weapon's, not the record nor the one
        // in hand.
        hero()->f_gongli = 10 * heroPower;
        hero()->f_gongli1 = heroPower / 2;
        hero()->f_gongli2 = heroPower;
        hero()->f_wuqiswap = 0;
        meet("谷虚");
        // The rival's figure depends on the difficulty and is worked out here as the card should
        // show it.
        const int power = GongLi::Count(rival, GetPercent(option()->f_diffcult));
        EXPECT_EQ(speaker()["strength"].toString(), QString("功力 %1 · 你 %2").arg(power).arg(heroPower));
        EXPECT_EQ(speaker()["isStronger"].toBool(), power > heroPower);
        talk::leave();
    }

    // A shopkeeper is not sized up.
    const auto merchant = M_Npc::FindEntity([](const M_Npc& npc) { return npc.f_type == JueSeType::商人; });
    ASSERT_TRUE(merchant);
    meet(merchant->f_name);
    EXPECT_EQ(speaker()["strength"].toString(), "");
}

TEST_F(People, APenaltyIsExplainedOnceAndThenStands)
{
    hero()->f_xiayi = -45;
    // This opens the conversation itself, so without it there would be no menu to choose from.
    ASSERT_TRUE(ZhuJue::CheckMianBi());
    talk::choose("哪一条");
    EXPECT_THAT(talk::listen(), Says("3点行动力"));
    // The question disappears once answered, which leaves the penalty to be accepted.
    EXPECT_FALSE(offers("哪一条"));
    talk::choose("领罚");
    // Serving it adds 60 to the -45.
    EXPECT_EQ(hero()->f_xiayi, 15);
}

TEST_F(People, TheStewardIntroducesTheFirstCompanion)
{
    Handlers::all()["DuiYouTutorTalk"].call({});
    EXPECT_THAT(talk::listen(), Says("谷虚"));
    talk::choose("邀请入队");
    EXPECT_TRUE(person("谷虚")->f_isteammate);
    // Checked before the next listen(), which plays the lines on and thereby changes the partner.
    EXPECT_EQ(GameDialogue::Npc(), heroSteward());
    talk::listen();
    EXPECT_EQ(GameDialogue::Npc(), person("谷虚"));
}

} // namespace
} // namespace liunian
