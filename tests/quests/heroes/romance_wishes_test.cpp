#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "dialogue/TalkTest.h"
#include "dialogue/gifts.h"
#include "encounters/affairs/GameAffair.h"
#include "engine/numbers.h"
#include "life/characters.h"
#include "quests/heroes/QY_JueZhan.h"
#include "staging/fights.h"
#include "staging/goods.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/quests.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// A friend close enough to confide, met in a life with action points to spend.
class RomanceWishes : public TalkTest {
protected:
    static Row<M_RenWu> wishOf(const QString& lover)
    {
        return M_RenWu::FindEntity(
            [&](const M_RenWu& row) { return row.f_missiontype == MissionType::情缘任务 && row.f_faqijuese == lover; });
    }

    // Where a character stands within its place, which the lover names along with the place.
    static QString districtOf(const QString& key) { return M_Area::GetEntity(person(key)->f_area)->f_chnname; }

    static int wishesOf(const QString& lover)
    {
        return M_RenWu::CountEntities(
            [&](const M_RenWu& row) { return row.f_missiontype == MissionType::情缘任务 && row.f_faqijuese == lover; });
    }

    static bool isFulfilled(const QString& design) { return M_QingYuan::GetEntity(design)->f_isfinish; }

    static int held(const QString& item)
    {
        const auto stack = M_XingNang::FindEntity(
            [&](const M_XingNang& row) { return row.f_juesename == heroKey && row.f_daojuname == item; });
        return stack ? stack->f_qty : 0;
    }

    // Brings the friend to the wish's intimacy and spars, after which the wish is voiced.
    static QString confide(const QString& lover, int intimacy)
    {
        person(lover)->f_qinmidu = intimacy;
        person(lover)->f_hasqiecuo = false;
        hero()->f_xingdongli = 5;
        meet(lover);
        choose({"切磋", "请赐教"});
        fights::win();
        return talk::listen();
    }

    // Talks to someone afresh, with action points to spend, and takes the choices.
    static void visit(const QString& key, const QStringList& path)
    {
        talk::leave();
        hero()->f_xingdongli = 5;
        meet(key);
        choose(path);
    }

    static void setAside(const QString& lover) { GameQuest::ReceiveMsg({person(lover), "离队"}); }
    static void takeUp(const QString& lover) { GameQuest::ReceiveMsg({person(lover), "入队"}); }
};

TEST_F(RomanceWishes, AnItemIsOfferedOnceHeldAndTakenForTheReward)
{
    // A gift to the friend's taste brings the friendship to the wish, which is voiced in the gift's conversation.
    // The wish and its reward are drawn when the romances are generated.
    const Row<M_QingYuan> design = M_QingYuan::GetEntity(QString("净岳1"));
    const Row<M_GItem> wanted = M_GItem::GetEntity(design->f_missiontarget);
    const Row<M_GItem> reward = M_GItem::GetEntity(design->f_reward);
    ASSERT_TRUE(wanted && reward);
    const Row<M_Npc> lover = person("净岳");
    lover->f_qinmidu = 60;
    giveItem(someItem(GameDialogue::likedKinds(*lover).front(), lover->f_likerare));
    meet("净岳");
    choose({"送礼", "双手奉上"});
    EXPECT_THAT(talk::listen(), Says(wanted->f_chnname));
    const Row<M_RenWu> wish = wishOf("净岳");
    ASSERT_TRUE(wish);
    EXPECT_EQ(wish->f_qixian, -99);
    EXPECT_EQ(wish->f_step, 1);
    EXPECT_THAT(wish->f_detail, Says("（0/1）"));
    EXPECT_FALSE(offers(wish->f_renwuname));

    // A piece gained by buying is counted in the journal; the entry follows the bag, not the step.
    giveItem(wanted, 2);
    GameQuest::ReceiveMsg(QuestMsg("购买"));
    EXPECT_THAT(wish->f_detail, Says("（2/1）"));
    EXPECT_EQ(wish->f_step, 10);
    visit("净岳", {"的心愿", "送给你"});
    EXPECT_THAT(talk::listen(), Says(reward->f_chnname));
    EXPECT_EQ(held(wanted->f_name), 1);
    EXPECT_EQ(held(reward->f_name), 1);
    EXPECT_EQ(hero()->f_xingdongli, 5);
    EXPECT_THAT(talk::results(), Says("失去了 「" + wanted->f_chnname + "」"));
    EXPECT_THAT(talk::results(), Says("获得了 「" + reward->f_chnname + "」"));
    EXPECT_FALSE(wishOf("净岳"));
    EXPECT_TRUE(isFulfilled("净岳1"));
}

TEST_F(RomanceWishes, ALessonIsFoughtBesideTheLoverUntilWonAndAnswersOnlyItsOwnFight)
{
    // Two grudges against one man: each entry, and each fight, belongs to its own friend.
    M_QingYuan::GetEntity(QString("净尘1"))->f_missiontarget = "厉无咎";
    EXPECT_THAT(confide("纪清岚", 100), testing::AllOf(Says("厉无咎"), Says(districtOf("厉无咎"))));
    confide("净尘", 100);
    visit("厉无咎", {});
    EXPECT_EQ(talk::choices().filter("的心愿").size(), 2);

    talk::choose("纪清岚的心愿");
    talk::choose("讨个公道");
    fights::lose();
    EXPECT_EQ(hero()->f_xingdongli, 4);
    EXPECT_EQ(GameDialogue::Npc()->f_name, "纪清岚");
    talk::choose("下回一定赢");
    EXPECT_EQ(wishOf("纪清岚")->f_step, 2);

    visit("厉无咎", {"纪清岚的心愿", "讨个公道"});
    fights::win();
    EXPECT_EQ(hero()->f_xingdongli, 4);
    EXPECT_THAT(talk::listen(), Says("雪参丸"));
    EXPECT_FALSE(wishOf("纪清岚"));
    EXPECT_TRUE(isFulfilled("纪清岚1"));
    EXPECT_EQ(held("雪参丸"), 1);
    EXPECT_TRUE(wishOf("净尘"));
    EXPECT_FALSE(isFulfilled("净尘1"));

    visit("厉无咎", {});
    EXPECT_EQ(talk::choices().filter("的心愿").size(), 1);
}

TEST_F(RomanceWishes, AnHeirloomIsWonBackAtItsMarkerFromTheHolderAndHisFriends)
{
    EXPECT_THAT(confide("尹开阳", 100), Says(enumName(DiDian::鸣沙山) + "的黄沙关")) << "the friend names the district";
    const Row<M_RenWu> wish = wishOf("尹开阳");
    const Row<M_Npc> marker = M_Npc::GetEntity(wish->f_missiontarget);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->f_touxiang, "BaoWu");
    const QString markerKey = marker->f_name;
    EXPECT_EQ(marker->f_area, "gmd_sm");
    EXPECT_FALSE(marker->f_isescape);

    // Set aside while the friend is away: the marker goes, and comes back with the friend.
    setAside("尹开阳");
    EXPECT_TRUE(marker->f_isescape);
    EXPECT_TRUE(GameQuest::CheckNPC(marker).conversation.isEmpty());
    takeUp("尹开阳");
    EXPECT_FALSE(marker->f_isescape);

    const QuestDialogueInfo atMarker = GameQuest::CheckNPC(marker);
    EXPECT_EQ(atMarker.conversation, "QingYuan_ChuanJiaBao");
    EXPECT_EQ(atMarker.tempNpc->f_name, "沙逐驼");

    GameDialogue::QuestNPCStart(marker);
    talk::choose("凭本事拿回来");
    fights::lose();
    EXPECT_THAT(talk::listen(), Says("害了你"));
    talk::choose("我再去");
    EXPECT_FALSE(marker->f_isescape);

    talk::leave();
    hero()->f_xingdongli = 5;
    GameDialogue::QuestNPCStart(marker);
    talk::choose("凭本事拿回来");
    fights::win();
    EXPECT_TRUE(marker->f_isescape);
    EXPECT_THAT(talk::listen(), Says("凝碧丹"));
    EXPECT_FALSE(wishOf("尹开阳"));
    EXPECT_FALSE(M_Npc::GetEntity(markerKey));
    EXPECT_EQ(held("凝碧丹"), 1);
}

TEST_F(RomanceWishes, LettersToOneAddresseeShareAnEntryAndAreTakenInOneScene)
{
    M_QingYuan::GetEntity(QString("慕青萝1"))->f_isfinish = true;
    M_QingYuan::GetEntity(QString("燕九姑1"))->f_isfinish = true;
    M_QingYuan::GetEntity(QString("燕九姑2"))->f_missiontarget = "崔夜行";
    EXPECT_THAT(confide("慕青萝", 200), Says(districtOf("崔夜行") + "的崔夜行"));
    confide("燕九姑", 200);

    visit("崔夜行", {});
    EXPECT_EQ(talk::choices().filter("挑战书").size(), 1);
    choose({"挑战书", "递上战书"});
    EXPECT_THAT(talk::listen(), Says("他们"));
    EXPECT_EQ(wishOf("慕青萝")->f_step, 3);
    EXPECT_EQ(wishOf("燕九姑")->f_step, 3);

    visit("崔夜行", {});
    EXPECT_FALSE(offers("挑战书"));
    visit("慕青萝", {"的心愿"});
    EXPECT_THAT(talk::listen(),
                Says(M_GItem::GetEntity(M_QingYuan::GetEntity(QString("慕青萝2"))->f_reward)->f_chnname));
    EXPECT_FALSE(wishOf("慕青萝"));
    EXPECT_TRUE(wishOf("燕九姑"));
}

TEST_F(RomanceWishes, TheDuelIsFoughtAsTheLoverAndItsRewardWaitsAtTheLover)
{
    M_QingYuan::GetEntity(QString("尹开阳1"))->f_isfinish = true;
    M_QingYuan::GetEntity(QString("尹开阳2"))->f_isfinish = true;
    EXPECT_THAT(confide("尹开阳", 300), Says("侯三棒"));
    const Row<M_RenWu> wish = wishOf("尹开阳");
    const Row<M_Npc> rival = M_Npc::GetEntity(wish->f_missiontarget);
    ASSERT_TRUE(rival);
    EXPECT_NE(rival->f_name, "侯三棒");
    EXPECT_TRUE(rival->f_isescape);

    visit("尹开阳", {"的心愿", "我陪你去"});
    fights::lose();
    EXPECT_EQ(GameDialogue::Npc(), rival);
    EXPECT_EQ(wish->f_step, 2);

    // Leaving the scene after a won duel, even by quitting the game, leaves the thanks waiting at the friend.
    const int strength = person("尹开阳")->f_lvli_plus;
    const QString rivalKey = rival->f_name;
    visit("尹开阳", {"的心愿", "我陪你去"});
    fights::win();
    EXPECT_EQ(wish->f_step, 4);
    talk::leave();
    quitAndContinue();
    visit("尹开阳", {"的心愿", "收下"});
    const int growth = QMap<NPC_Rare, int>{{NPC_Rare::平庸, 10}, {NPC_Rare::良好, 15}, {NPC_Rare::出众, 20},
                                           {NPC_Rare::卓越, 25}, {NPC_Rare::超凡, 30}, {NPC_Rare::特殊, 25}}
                           .value(person("尹开阳")->f_rare);
    EXPECT_THAT(talk::results(), Says(QString("尹开阳的膂力 +%1").arg(growth)));
    EXPECT_EQ(person("尹开阳")->f_lvli_plus - strength, growth);
    EXPECT_FALSE(wishOf("尹开阳"));
    EXPECT_FALSE(M_Npc::GetEntity(rivalKey));
    EXPECT_TRUE(artsOf(rivalKey).empty());
    EXPECT_TRUE(isFulfilled("尹开阳3"));
}

TEST_F(RomanceWishes, AWishSetAsideIsNotStartedAgain)
{
    confide("净岳", 100);
    EXPECT_FALSE(GameQuest::ReceiveMsg({person("净岳"), "离队"}).variables.value("hasqingyuan").toBool());
    confide("净岳", 100);
    EXPECT_EQ(M_RenWu::CountEntities([](const M_RenWu& row) { return row.f_strparam2 == "净岳1"; }), 1);

    // Back in the party, a wish whose item is held is offered at once.
    giveItem(M_GItem::GetEntity(M_QingYuan::GetEntity(QString("净岳1"))->f_missiontarget));
    const QuestDialogueInfo back = GameQuest::ReceiveMsg({person("净岳"), "入队"});
    EXPECT_TRUE(back.variables.value("hasqingyuan").toBool());
    EXPECT_EQ(back.variables.value("questentrance1"), "QingYuan_QiuWu");
}

// A lover who left the party and comes back through a won spar, not an invitation, takes the wish up again, and counts
// among the companions as an invited one does.
TEST_F(RomanceWishes, AWishSetAsideIsTakenUpWhenTheLoverJoinsAfterASpar)
{
    confide("净岳", 100);
    setAside("净岳");
    person("净岳")->f_isteammate = false;
    giveItem(M_GItem::GetEntity(M_QingYuan::GetEntity(QString("净岳1"))->f_missiontarget));
    talk::leave();

    hero()->f_gongli = 6000;
    ASSERT_TRUE(GameAffair::begin(AffairType::切磋));
    const auto isSpar = [](const M_ShiJian& affair) { return affair.f_affairtype == AffairType::切磋; };
    M_ShiJian::FindEntity(isSpar)->f_missiontarget = "净岳";
    GameAffair::ReceiveMsg({person("净岳"), "切磋后入队"});

    EXPECT_TRUE(person("净岳")->f_isteammate);
    EXPECT_TRUE(person("净岳")->f_cengjingyaoqing) << "counted among the companions";
    EXPECT_TRUE(wishOf("净岳")->f_valid);
    EXPECT_EQ(GameQuest::CheckNPC(person("净岳")).variables.value("questentrance1"), "QingYuan_QiuWu");
}

// A rival is made at the base character's first level, with the plainest arts that its attributes carry.
TEST_F(RomanceWishes, ARivalIsMadeAtItsStartWithTheArtsItsAttributesAllow)
{
    const Row<M_Npc> base = person("侯三棒");
    base->f_isguanshiren = true;
    const Row<M_Npc> rival = duel::createTarget(base);
    EXPECT_EQ(rival->f_lv, base->f_lv_0);
    EXPECT_FALSE(rival->f_isguanshiren);
    EXPECT_EQ(rival->f_xing + rival->f_ming, base->f_xing + base->f_ming);
    EXPECT_EQ(rival->f_lvli, base->f_lvli_0 + roundToInt(base->f_lvli_up * float(base->f_lv_0)));
    EXPECT_GT(rival->f_gongli, 0);

    const auto arts = artsOf(rival->f_name);
    ASSERT_FALSE(arts.empty());
    EXPECT_LE(arts.size(), 10u);
    EXPECT_EQ(M_GWuGong::GetEntity(arts.front()->f_wugongname)->f_type, rival->f_bingqitype);
    EXPECT_LE(rival->f_xiuwei, 100);

    // Too weak for more than its weapon art and its inner art.
    base->f_lvli_0 = base->f_gengu_0 = base->f_tipo_0 = base->f_shenfa_0 = 100;
    base->f_lvli_up = base->f_gengu_up = base->f_tipo_up = base->f_shenfa_up = 0;
    const Row<M_Npc> weak = duel::createTarget(base);
    const auto weakArts = artsOf(weak->f_name);
    ASSERT_FALSE(weakArts.empty());
    EXPECT_LE(weakArts.size(), 2u);
    EXPECT_EQ(M_GWuGong::GetEntity(weakArts.back()->f_wugongname)->f_type, BingQiType::内功);
}

// With an attribute mean of 400 the rival may know four arts: its weapon art and its inner art of the lowest grade,
// then the others from the lowest grade up. Each art stands at the highest level the mean allows, and the
// cultivation adds up every level allowed (two for each: the plain grade's ten, the next grade's seven, the third's
// three, none above).
TEST_F(RomanceWishes, ARivalOfAKnownMeanTakesItsArtsByGradeAndCountsEveryAllowedLevel)
{
    const Row<M_Npc> base = person("侯三棒");
    base->f_lvli_0 = base->f_gengu_0 = base->f_tipo_0 = base->f_shenfa_0 = 400;
    base->f_lvli_up = base->f_gengu_up = base->f_tipo_up = base->f_shenfa_up = 0;
    const BingQiType weapon = base->f_bingqitype;
    ASSERT_NE(weapon, BingQiType::内功);
    const auto artOf = [](auto isKind, WuGongRare rare) {
        const Row<M_GWuGong> art =
            M_GWuGong::FindEntity([&](const M_GWuGong& art) { return isKind(art.f_type) && art.f_rare == rare; });
        EXPECT_TRUE(art) << enumName(rare).toStdString();
        return art ? art->f_name : QString();
    };
    const auto ofWeapon = [&](BingQiType type) { return type == weapon; };
    const auto ofOther = [&](BingQiType type) { return type != weapon && type != BingQiType::内功; };
    const auto ofInner = [](BingQiType type) { return type == BingQiType::内功; };
    const QString weaponHigher = artOf(ofWeapon, WuGongRare::入门), weaponPlain = artOf(ofWeapon, WuGongRare::基础);
    const QString otherHigh = artOf(ofOther, WuGongRare::上乘), otherPlain = artOf(ofOther, WuGongRare::基础);

    const struct {
        WuGongRare innerGrade;
        int innerLevel;
        int cultivation;
    } cases[]{
        {WuGongRare::进阶, 2, 20 + 14 + 6 + 20},
        // No level of its grade is within reach: the inner art is known all the same, at level 0, and adds nothing.
        {WuGongRare::上乘, 0, 20 + 14 + 20},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(enumName(expected.innerGrade).toStdString());
        for (const Row<M_GNPCWuGongType>& row : M_GNPCWuGongType::FindEntities(
                 [&](const M_GNPCWuGongType& row) { return row.f_type == base->f_wugongtype; }))
            row.Delete();
        const QString inner = artOf(ofInner, expected.innerGrade);
        for (const QString& art : {weaponHigher, weaponPlain, inner, otherHigh, otherPlain}) {
            const Row<M_GNPCWuGongType> row = M_GNPCWuGongType::NewEntity();
            row->f_type = base->f_wugongtype;
            row->f_wugongname = art;
        }

        const Row<M_Npc> rival = duel::createTarget(base);
        QMap<QString, int> levels;
        for (const Row<M_JSWugong>& known : artsOf(rival->f_name))
            levels[known->f_wugongname] = known->f_currentlv;
        EXPECT_EQ(levels, (QMap<QString, int>{
                              {weaponPlain, 9}, {weaponHigher, 6}, {inner, expected.innerLevel}, {otherPlain, 9}}));
        EXPECT_EQ(rival->f_xiuwei, expected.cultivation);
        EXPECT_EQ(rival->f_neigong, expected.cultivation);
        using enum BingQiType;
        const struct {
            int value;
            std::vector<BingQiType> classes;
        } masteries[]{{rival->f_quanzhang, {拳}},
                      {rival->f_daojian, {刀, 剑}},
                      {rival->f_qiangbang, {枪, 棍}},
                      {rival->f_anqi, {暗器}}};
        for (const auto& mastery : masteries) {
            const bool isOwn = std::ranges::count(mastery.classes, weapon) > 0;
            EXPECT_EQ(mastery.value, isOwn ? expected.cultivation : expected.cultivation / 3);
        }
    }
}

} // namespace
} // namespace liunian
