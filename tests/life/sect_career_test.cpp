/*
 * Plays a career in a sect: promotions, duties and punishments for a member, then policies,
 * meetings and renaming for a leader. The tests set the hero's and the sect's rows directly, call
 * one step of the turn of the year, and read the outcome from dialogue variables, the results text
 * or the rows. Steps often open a conversation, which talk::listen, choose or leave must finish
 * before the next step. Random offers are drawn over many years and compared as sets.
 */
#include "life/sect_career.h"

#include "dialogue/GameDialogue.h"
#include "engine/Clock.h"
#include "engine/rich_text.h"
#include "frame/GameWindow.h"
#include "life/ZhuJue.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/sect_leadership.h"
#include "life/sects.h"
#include "life/world_update.h"
#include "screens/life/GaiMingWindow.h"
#include "screens/life/ZhuJuePage.h"
#include "screens/shell/GameTutor.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/portraits.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"
#include "year/year.h"

#include <set>

namespace liunian {
namespace {

using SectCareer = GameTest;

// Starts as leader at 40. A test may call beginLife again to replace this life with a plainer one.
class SectLeader : public GameTest {
protected:
    SectLeader() { beginLife({.age = 40, .rank = DiWei::掌门}); }

    static void setSect(int lv, int combat, int production, int cohesion)
    {
        sectInfo()->f_lv = lv;
        sectInfo()->f_zhandouli = combat;
        sectInfo()->f_shengchanli = production;
        sectInfo()->f_ningjuli = cohesion;
    }
};

// The numbers in a conversation's menu slots over many draws; empty slots are left out.
std::set<int> everOffered(const QString& slotName, int slotCount)
{
    // SelectMenPaiRenWu fills the slots anew on each pass, so 40 passes make it very unlikely that
    // an entry of the pool is missed.
    std::set<int> offered;
    for (int year = 0; year < 40; ++year) {
        ZhuJue::SelectMenPaiRenWu();
        for (int slot = 0; slot < slotCount; ++slot) {
            if (!GameDialogue::variable(slotName + QString::number(slot)).toString().isEmpty())
                offered.insert(GameDialogue::variable(slotName + "_index" + QString::number(slot)).toInt());
        }
    }
    return offered;
}

TEST_F(SectCareer, EverySectHasACeremonyForEveryRankAndThenATrial)
{
    beginLife({.age = 16});
    for (const MenPai sect : enumMembers<MenPai>()) {
        // Members of the enum without a profile are not sects that one can rise in.
        if (!profileOf(sect))
            continue;
        hero()->f_menpai = sect;
        hero()->f_diwei = DiWei::记名弟子;
        // As much as the highest threshold here asks for, so contribution never holds up a
        // promotion and the loop climbs one rank per check.
        hero()->f_gongxian = 4000;
        while (hero()->f_diwei < DiWei::护法) {
            ASSERT_TRUE(ZhuJue::CheckShengJi());
            EXPECT_TRUE(talk::listen().contains(ToShowString(sect) + "的" + ToShowString(hero()->f_diwei)));
        }
    }
    // The hero now stands at 护法 in the last sect of the loop. From there the check opens the
    // leader's trial instead of a ceremony.
    EXPECT_TRUE(ZhuJue::CheckShengJi());
    EXPECT_FALSE(ZhuJue::CheckShengJi()) << "one trial at a time";
}

// The contribution line tells whether the next turn of the year promotes, and the check at that turn agrees.
TEST_F(SectCareer, TheHeroPageSaysWhenThePromotionComes)
{
    enum class Duty { None, Chore, Trial };
    struct Case {
        DiWei rank;
        int contribution;
        Duty duty;
        const char* line; // as the hero page has always read
        const char* says; // beside it
        bool isPromoted;
    };
    // With 120, losing a third of 20 still leaves over 100, so the chore does not matter; with 100
    // it does. The check is called directly, before any chore lapses, so it promotes in both
    // cases.
    const Case cases[]{
        {DiWei::记名弟子, 40, Duty::None, "门派贡献：40/100", "攒满过年晋升", false},
        {DiWei::记名弟子, 100, Duty::None, "门派贡献：100/100", "过年晋升", true},
        // A chore that lapses costs a third of its twenty before the promotion is looked at.
        {DiWei::记名弟子, 100, Duty::Chore, "门派贡献：100/100", "交了差过年晋升", true},
        {DiWei::记名弟子, 120, Duty::Chore, "门派贡献：120/100", "过年晋升", true},
        {DiWei::护法, 4000, Duty::None, "门派贡献：4000/4000", "过年受试炼", true},
        {DiWei::护法, 4000, Duty::Trial, "门派贡献：4000/4000", "试炼中", false},
    };
    for (const Case& c : cases) {
        beginLife({.age = 19, .rank = c.rank});
        hero()->f_gongxian = c.contribution;
        if (c.duty == Duty::Chore) {
            hero()->f_diwei = DiWei::记名弟子;
            ZhuJue::SelectMenPaiRenWu();
        } else if (c.duty == Duty::Trial) {
            ZhuJue::ZhangMenShiLian();
        }
        // Ends whatever talk the setup opened, so that it does not get in the way of the page or
        // the check.
        talk::listen();
        // Read before the check, which may raise the rank and with it the threshold shown.
        const QVariantMap standing = findScreen<ZhuJuePage>()->standing();
        EXPECT_EQ(standing["contribution"].toString(), c.line);
        EXPECT_EQ(standing["whenPromoted"].toString(), c.says);
        EXPECT_EQ(ZhuJue::CheckShengJi(), c.isPromoted) << c.says;
    }
}

TEST_F(SectCareer, ACeremonyWithoutARobeLeavesTheHeroDressed)
{
    beginLife();
    hero()->f_yifu = "旧衣";
    // Without rows in this table no robe can be found for the new rank; the promotion must still
    // succeed and keep the old clothes.
    M_OstrelTouXiangBuWei::table().replaceRows({});
    EXPECT_FALSE(ZhuJue::CheckShengJi());
    hero()->f_gongxian = 350;
    EXPECT_TRUE(ZhuJue::CheckShengJi());
    EXPECT_EQ(hero()->f_yifu, "旧衣");
}

TEST_F(SectCareer, TheSectsMembersAndStorehouseAppearAtTwenty)
{
    beginLife({.age = 19, .sect = MenPai::江湖});
    const auto member = M_Npc::GetEntity("谷虚");
    const QString district = member->f_area;
    ZhuJue::SelectMenPai(MenPai::武当派);
    // Joining before twenty parks the members in an area with this suffix, which keeps them out of
    // the district until the update strips it.
    EXPECT_EQ(member->f_area, district + "_u20");

    hero()->f_diwei = DiWei::入门弟子;
    QList<Row<M_XingNang>> goods;
    // The suffix names the sect and the tier that a good is reserved for. At 入门弟子 only tier 1 of
    // the own sect or of all opens, so the first two move to the shop and the others stay put.
    for (const char* reserve : {"武当派_1", "all_1", "武当派_2", "丐帮_1"})
        goods << CreateXingNang(M_GItem::GetEntity(0), QString("库房执事_shop_") + reserve, 1);
    updateWorld();

    EXPECT_EQ(member->f_area, district);
    EXPECT_EQ(M_Area::GetEntity("wds_yxg")->f_defaultnpc, storekeeperKey);
    for (int i = 0; i < goods.size(); ++i)
        EXPECT_EQ(goods[i]->f_juesename == "库房执事_shop", i < 2) << i;
}

TEST_F(SectCareer, DutiesComeFromTheRanksPoolAndOnlyIfTheyCanBeDone)
{
    beginLife({.rank = DiWei::入室弟子});
    EXPECT_THAT(everOffered("menpai_renwu", 4), testing::ElementsAre(1, 2, 3, 4, 5));
    // Duty 4 depends on a recipe; with the table empty it must drop out of the offers while the
    // rest stay.
    M_PeiFang::table().replaceRows({});
    EXPECT_THAT(everOffered("menpai_renwu", 4), testing::ElementsAre(1, 2, 3, 5));
}

TEST_F(SectCareer, EachSideIsPunishedInItsOwnCoin)
{
    struct Case {
        MenPai sect;
        DiWei rank;
        int xiayi;
        const char* results;
        int xiayiAfter;
    };
    // An action point is worth 20: four of them bring 少林寺 from -100 to -20. For 日月神教, 240 of the
    // 250 contribution pay for 40 of the 60, and one action point covers the last 20. An empty
    // result means no punishment, so the value stays as it was.
    const Case cases[] = {
        {MenPai::少林寺, DiWei::长老, -100, "行动力 -4", -20},
        {MenPai::武当派, DiWei::掌门, -80, "", -80},
        {MenPai::五毒教, DiWei::掌门, 15, "门派贡献 -10", -5},
        {MenPai::日月神教, DiWei::长老, 60, "门派贡献 -240\n行动力 -1", 0},
        {MenPai::丐帮, DiWei::长老, -100, "", -100},
    };
    beginLife();
    hero()->f_maxxingdongli = 4;
    for (const Case& c : cases) {
        hero()->f_menpai = c.sect;
        hero()->f_diwei = c.rank;
        hero()->f_xiayi = c.xiayi;
        hero()->f_gongxian = 250;
        QString results;
        if (ZhuJue::CheckMianBi()) {
            talk::choose("甘愿领罚");
            results = talk::results();
        }
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(hero()->f_xiayi, c.xiayiAfter);
    }
}

TEST_F(SectLeader, TheWallTakesOnlyTheActionPointsThatTheYearHasLeft)
{
    beginLife();
    hero()->f_maxxingdongli = 4;
    hero()->f_menpai = MenPai::少林寺;
    hero()->f_diwei = DiWei::长老;
    hero()->f_xiayi = -100;
    // The maximum is 4, but only this one point may be taken; a fixed price would push the figure
    // below zero.
    hero()->f_xingdongli = 1; // An escape from a cell earlier in the chain has spent the rest.
    ASSERT_TRUE(ZhuJue::CheckMianBi());
    talk::choose("甘愿领罚");
    EXPECT_EQ(talk::results(), "行动力 -1");
    EXPECT_EQ(hero()->f_xingdongli, 0);
}

TEST_F(SectLeader, TheMeetingPaysByTheStrengthsAndMovesTheBonusByItsDifference)
{
    const auto member = M_Npc::GetEntity("谷虚");
    const int memberBonus = member->f_tipo_plus;
    setSect(5, 400, 750, 1000);
    ZhuJue::SelectMenPaiRenWu();
    // Only cohesion changes between the two meetings. The second must replace the first bonus, not
    // add to it, so hero and member both end at 105 above where they began.
    setSect(5, 400, 750, 1500);
    ZhuJue::SelectMenPaiRenWu();

    EXPECT_EQ(talk::results(), "获得了5贯250文\n武学经验 +794");
    EXPECT_EQ(toPlainText(ZhuJue::GetMenPaiInfo()), "门派规模：5级\n战斗力：400\n生产力：750\n凝聚力：1500\n"
                                                    "门派增益：根骨+105，体魄+105\n俸禄加成：+75.00%\n经验获得：794");
    EXPECT_EQ(hero()->f_genfu_plus, 105);
    EXPECT_EQ(member->f_tipo_plus, memberBonus + 105);
}

TEST_F(SectLeader, CohesionThatLagsBehindCombatHalvesTheExperienceInTwoYearsOfFive)
{
    setSect(3, 400, 100, 100);
    sectInfo()->f_fangzhen = FangZhen::战2凝1;
    std::map<int, int> yearsByExperience;
    for (int year = 0; year < 200; ++year) {
        ZhuJue::holdPolicyMeeting();
        ++yearsByExperience[sectInfo()->f_exp];
    }
    // Comes before the lookup below, because operator[] on a map inserts a missing key and would
    // change the size.
    EXPECT_EQ(yearsByExperience.size(), 2u);
    // 397 is half of 794, the experience that a combat strength of 400 brings in the meeting test.
    // Two years in five make 80 of 200; chance spreads this by about 7, so 20 leaves ample room.
    EXPECT_NEAR(yearsByExperience[397], 80, 20);
}

TEST_F(SectLeader, PoliciesAreOfferedWhileTheyStillHelp)
{
    setSect(3, 0, 0, 0);
    EXPECT_THAT(everOffered("fangzhen", 3), testing::ElementsAre(1, 2, 3, 4));
    setSect(4, 750, 0, 750);
    EXPECT_THAT(everOffered("fangzhen", 3), testing::ElementsAre(2, 3, 5));
    // Only one policy still helps here, so the other two slots stay empty and everOffered skips
    // them.
    setSect(2, 180, 180, 180);
    EXPECT_THAT(everOffered("fangzhen", 3), testing::ElementsAre(7));
}

TEST_F(SectLeader, ResultsStopAtTheCapAndTheTopLevel)
{
    setSect(1, 45, 0, 50);
    ZhuJue::SelectMenPaiRenWu();
    talk::choose("行侠江湖");
    ZhuJue::showMenPaiChengGuo();
    // Level 1 caps a strength at 50, so from 45 only 5 can be gained, and the text must show the
    // real gain.
    EXPECT_EQ(GameDialogue::variable("chengguo"), "战斗力 +5");

    ZhuJue::SelectFangZhen(FangZhen::扩大规模);
    // Six years of growth from level 1 would lead to 7; the level has to stop at 5.
    for (int year = 0; year < 6; ++year)
        ZhuJue::showMenPaiChengGuo();
    EXPECT_EQ(sectInfo()->f_lv, 5);
}

TEST_F(SectLeader, AYearRunsFromTheResultsToTheNextPolicyAndTeachesWhatTheyUnlocked)
{
    // Without the flag the post falls to the highest-ranking member, who then speaks for the sect
    // below.
    heroSteward()->f_isguanshiren = false;
    // Full strengths for level 1, which put 扩大规模 on the menu for the choice below.
    setSect(1, 50, 50, 50);
    ZhuJue::SelectMenPaiRenWu();
    talk::choose("扩大规模");
    talk::listen();
    EXPECT_FALSE(GameTutor::isShowing());

    ZhuJue::NextYear2();
    EXPECT_TRUE(talk::listen().contains("门派等级 +1"));
    EXPECT_TRUE(ZhuJue::isTurningYear());
    Clock::advance(1);

    ZhuJue::NextYearDialogue(ZhuJue::SectOfferStep);
    EXPECT_EQ(GameDialogue::Npc()->f_name, "张轩松");
    talk::leave();
    // Walking away from the offer must not carry last year's policy into the new year.
    EXPECT_NE(sectInfo()->f_fangzhen, FangZhen::扩大规模);
    EXPECT_TRUE(GameTutor::isShowing());
}

TEST_F(SectLeader, ANewNameIsScreenedAndShownAsTyped)
{
    heroSteward()->f_isguanshiren = false;
    GameDialogue::TalkTo(heroSteward());
    talk::choose("更改名号");
    auto* window = findScreen<GaiMingWindow>();
    ASSERT_TRUE(window);
    // Too short, too long, a forbidden sign and nothing but blanks. Each refusal has to leave the
    // window open for another try.
    for (const char* refused : {"剑", "一二三四五六", "剑*门", "   "})
        window->confirm(refused);
    EXPECT_FALSE(window->isClosed());

    // Four characters that look like markup: the name is accepted, so each place that shows it
    // must escape it.
    window->confirm("<b>门");
    EXPECT_TRUE(talk::listen().contains("「<b>门」"));
    EXPECT_EQ(toPlainText(ToShowString(MenPai::武当派)), "<b>门");
    // The chosen name shows only while the hero leads the sect; at a lower rank the usual one
    // returns.
    hero()->f_diwei = DiWei::护法;
    EXPECT_EQ(ToShowString(MenPai::武当派), "真武教");
}

} // namespace
} // namespace liunian
