/*
 * Plays the affairs that lead into dungeons and little games: the two camps, the treasure rumour
 * and the race. A test begins an affair, talks to the character its row names, makes choices as a
 * player would, and then reads the tables, the little game's window or the text spoken. The hero's
 * age, rank and power are written straight into the row beforehand, since weights, rooms and
 * catch-up follow from them.
 */
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/AffairClass.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/dungeons/GameFuBen.h"
#include "life/ShangBing.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "screens/encounters/LittleGameWindow.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/hero.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

Row<M_ShiJian> rowOf(AffairType type)
{
    return M_ShiJian::FindEntity([&](const M_ShiJian& row) { return row.f_affairtype == type; });
}

// The affair must have begun: its row is used without a check.
Row<M_Npc> standing(AffairType type)
{
    return M_Npc::GetEntity(rowOf(type)->f_missiontarget);
}

// Makes an affair of the kind only to ask its weight. Nothing is begun, so it can be asked
// repeatedly as the hero changes.
int weightOf(AffairType type)
{
    return makeAffair(type)->GetPetcent();
}

class DungeonAffairs : public GameTest {
protected:
    DungeonAffairs() { beginLife({.age = 35, .rank = DiWei::掌门}); }
};

TEST_F(DungeonAffairs, OnlyALeaderMeetsACampAndOneOfEachKindAtATime)
{
    EXPECT_EQ(weightOf(AffairType::山寨), 9);
    EXPECT_EQ(weightOf(AffairType::东厂), 6);
    ASSERT_TRUE(GameAffair::begin(AffairType::山寨));
    // A standing camp brings its own kind down to 0 and leaves the other's weight alone.
    EXPECT_EQ(weightOf(AffairType::山寨), 0);
    EXPECT_EQ(weightOf(AffairType::东厂), 6);
    hero()->f_diwei = DiWei{4};
    EXPECT_EQ(weightOf(AffairType::东厂), 0);
}

TEST_F(DungeonAffairs, AStrongholdBuildsItsRoomsFromTheLeadersPower)
{
    // An odd power shows the rounding of the rooms' shares.
    hero()->f_gongli = 10001;
    ASSERT_TRUE(GameAffair::begin(AffairType::山寨));
    const Row<M_Npc> camp = standing(AffairType::山寨);
    // With 门 as the given name, the expected opponents are the surname, 门, and then 门徒 or 高手. The
    // doubled 门 in 门门徒 must survive.
    camp->f_ming = "门";
    GameDialogue::TalkTo(camp);
    talk::choose("率众踏平");

    const Rows<M_FuBenDetail> rooms = M_FuBenDetail::FindEntities();
    ASSERT_EQ(rooms.size(), 8u);
    // Shares of 10001 from five tenths up to the whole, to the nearest number: six tenths is
    // 6000.6 and gives 6001, while the half, 5000.5, gives 5000. The zeros are rooms without a
    // power of their own; of these, room 3 names no opponent but room 6 does.
    const QList<int> powers{5000, 6001, 7001, 0, 8001, 9001, 0, 10001};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(rooms[i]->f_index, i);
        EXPECT_EQ(rooms[i]->f_intparams.value("gongli"), powers[i]) << i;
    }
    EXPECT_EQ(rooms[0]->f_strparams.value("duishou"), camp->f_xing + "门门徒");
    EXPECT_FALSE(rooms[3]->f_strparams.contains("duishou"));
    EXPECT_TRUE(rooms[6]->f_strparams.contains("duishou"));
    EXPECT_EQ(rooms[7]->f_type, RoomType::山寨BOSS房);
    EXPECT_EQ(rooms[7]->f_strparams.value("duishou"), camp->f_xing + "门高手");
    EXPECT_EQ(rooms[2]->f_intparams.value("canskip"), -1);
    EXPECT_EQ(GameFuBen::current()->f_qixian, 5);
    EXPECT_EQ(rowOf(AffairType::山寨)->f_strparam1, GameFuBen::current()->f_name);

    // A second build, from either camp, changes nothing.
    ASSERT_TRUE(GameAffair::begin(AffairType::东厂));
    // The key is sent directly, as no menu would be needed for it to arrive. The run already
    // standing keeps its eight rooms.
    GameAffair::ReceiveMsg(QuestMsg("东厂创建副本"));
    EXPECT_EQ(M_FuBenDetail::CountEntities(), 8);
}

TEST_F(DungeonAffairs, ADepotsRunCountsDownWithItsCamp)
{
    ASSERT_TRUE(GameAffair::begin(AffairType::东厂));
    // A year's end must cope with a camp whose run has not been built.
    GameAffair::nextYear(); // No run yet.
    GameAffair::Reset();
    // Nothing is live after a year's end until the affairs are drawn or loaded; this brings the
    // camp back from its row without a draw.
    GameAffair::Init();
    GameDialogue::TalkTo(standing(AffairType::东厂));
    talk::choose("率众踏平");
    // The run gets the years its camp has left, not a full term, so that both reach 2 together
    // after the next year.
    EXPECT_EQ(GameFuBen::current()->f_qixian, 3);
    EXPECT_EQ(M_FuBenDetail::FindEntities().back()->f_strparams.value("touling"), "厂公");
    GameAffair::nextYear();
    EXPECT_EQ(GameFuBen::current()->f_qixian, 2);
    EXPECT_EQ(rowOf(AffairType::东厂)->f_qixian, 2);
}

TEST_F(DungeonAffairs, ATreasureRumourCatchesAWeakHeroUpOnceDecided)
{
    struct Case {
        int age;
        int power;
        bool isCatchUp;
    };
    // At 28 the limit is 2600 and counts as weak; 2601 does not. At 38 it has grown to 6500. At 30
    // even a power of 100 brings no catch-up, so weakness alone is not enough.
    for (const Case& test : {Case{28, 2600, true}, Case{28, 2601, false}, Case{38, 6500, true}, Case{30, 100, false}}) {
        // Forgets earlier catch-ups, so that a case is judged by age and power alone.
        DB::SaveKey(DBKey::AffiarCheat, IntMap{});
        hero()->f_old = test.age;
        hero()->f_gongli = test.power;
        ASSERT_TRUE(GameAffair::begin(AffairType::宝藏));
        EXPECT_EQ(rowOf(AffairType::宝藏)->f_intparam1, int(test.isCatchUp)) << test.age << ' ' << test.power;
        GameAffair::nextYear();
    }

    hero()->f_old = 38;
    hero()->f_gongli = 6000;
    ASSERT_TRUE(GameAffair::begin(AffairType::宝藏));
    hero()->f_xingdongli = 2;
    GameDialogue::TalkTo(standing(AffairType::宝藏));
    talk::choose("仔细搜寻");
    LittleGameWindow* window = findScreen<LittleGameWindow>();
    ASSERT_TRUE(window);
    // The catch-up is recorded as soon as the search is chosen, before a tile is pressed.
    EXPECT_EQ(DB::LoadKeyToDictionary(DBKey::AffiarCheat).value("BaoZang"), 1);
    for (int tile = 0; tile < 3; ++tile)
        window->press(tile);
    const Rows<M_XingNang> gear = M_XingNang::FindEntities([](const M_XingNang& item) {
        return item.f_juesename == heroKey && item.f_isnew && item.f_rare == ItemRare::四阶;
    });
    EXPECT_GE(gear.size(), 2u);
    // Not a tile: it closes the search and returns to the conversation. One of the two action
    // points is gone by then.
    window->press(-1);
    EXPECT_EQ(hero()->f_xingdongli, 1);
    EXPECT_TRUE(talk::listen().contains("铁匣"));
}

TEST_F(DungeonAffairs, ATreasureRumourIsToldByTheGroundItStandsOn)
{
    QStringList openings;
    for (const char* district : {"gmd_yyq", "hs_cll", "ly_fld"}) {
        ASSERT_TRUE(GameAffair::begin(AffairType::宝藏));
        standing(AffairType::宝藏)->f_area = district;
        GameDialogue::TalkTo(standing(AffairType::宝藏));
        // Only the first line is compared, as the rest may be the same on all three grounds.
        openings << talk::listen().section('\n', 0, 0);
        talk::leave();
        GameAffair::nextYear();
    }
    openings.removeDuplicates();
    EXPECT_EQ(openings.size(), 3) << openings.join(" / ").toStdString();
}

TEST_F(DungeonAffairs, ARaceIsForTheLightFootedAndTheNarrowPathHurts)
{
    // A weight needs more than 25: 25 gives 0 and 26 gives 1. From 75 to 125 it no longer grows.
    for (const auto& [shenfa, weight] : std::vector<std::pair<int, int>>{{25, 0}, {26, 1}, {75, 2}, {125, 2}}) {
        hero()->f_shenfa = shenfa;
        EXPECT_EQ(weightOf(AffairType::比试轻功), weight) << shenfa;
    }
    ASSERT_TRUE(GameAffair::begin(AffairType::比试轻功));
    hero()->f_xingdongli = 3;
    // Counted before the race, because the fall is judged by the increase.
    const int injuries = M_ShangBing::CountEntities();
    GameDialogue::TalkTo(standing(AffairType::比试轻功));
    talk::choose("奉陪到底");
    talk::choose("抄小道");
    LittleGameWindow* window = findScreen<LittleGameWindow>();
    ASSERT_TRUE(window);
    window->startGame();
    window->press(2);
    EXPECT_EQ(hero()->f_xingdongli, 2);
    EXPECT_TRUE(talk::listen().contains("一脚踏空"));
    EXPECT_GT(M_ShangBing::CountEntities(), injuries);
}

// The racer may be a man or a woman, and the challenge says which.
TEST_F(DungeonAffairs, ARacerIsCalledHeOrSheAsTheRacerIs)
{
    ASSERT_TRUE(GameAffair::begin(AffairType::比试轻功));
    const Row<M_Npc> racer = standing(AffairType::比试轻功);
    for (const auto& [sex, pronoun] : std::vector<std::pair<Sex, QString>>{{Sex::女, "她"}, {Sex::男, "他"}}) {
        // Changed on the row after the affair has begun, so the pronoun must be chosen at each
        // talk and not when the racer was cast.
        racer->f_sex = sex;
        GameDialogue::TalkTo(racer);
        EXPECT_TRUE(talk::listen().contains(pronoun + "已扎好了架势")) << talk::listen().toStdString();
        talk::leave();
    }
}

} // namespace
} // namespace liunian
