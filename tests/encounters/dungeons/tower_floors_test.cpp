/*
 * Checks how tower floors get their three opponents and how floors are offered to the hero. The
 * fixture replaces the floor and template tables with small made-up ones, the tests call
 * GameMiJing, and the rows are read back. The draws are random, so they are repeated until each
 * expected outcome is all but certain to appear.
 */
#include "encounters/dungeons/tower_floors.h"

#include "support/GameTest.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/progression.h"

#include <set>

namespace liunian {
namespace {

class TowerFloors : public GameTest {
protected:
    static void buildTower(int floors)
    {
        M_VandorDao::table().replaceRows({});
        for (int lv = 1; lv <= floors; ++lv) {
            const auto floor = M_VandorDao::NewEntity();
            floor->f_lv = lv;
            floor->f_gongli = 1000;
        }
    }

    // "a900" is the character a at power 900; those above 5000 are of the top level.
    static void setTemplates(const QString& names)
    {
        M_NpcGongLi::table().replaceRows({});
        for (const QString& name : names.split(' ')) {
            const auto row = M_NpcGongLi::NewEntity();
            row->f_name = name;
            row->f_juesename = name.first(1);
            row->f_gongli = name.sliced(1).toInt();
            row->f_lv = row->f_gongli > 5000 ? 20 : 1;
        }
    }
};

TEST_F(TowerFloors, OpponentsAreDifferentCharactersFromTheNarrowestWindowThatServes)
{
    // Floors have power 1000. In the first row 851 and 1149 serve but 850 and 1150 do not. In the
    // second only a and b are that near, so the window widens to take 700 but not 650. The third
    // has three near templates of one character, so it reaches out to 500 and 1400. The last gives
    // up the near ones for the three strongest of the top level.
    const struct {
        const char* templates;
        const char* everDrawn;
    } cases[] = {
        {"a851 a900 b1000 c1149 d850 e1150", "a851 a900 b1000 c1149"},
        {"a900 b1000 c700 d650 e1350", "a900 b1000 c700"},
        {"a900 a1000 a1100 b1400 c500 d3000", "a1000 a1100 a900 b1400 c500"},
        {"a900 b1000 w6000 x7000 y8000 z9000", "x7000 y8000 z9000"},
    };
    for (const auto& [templates, everDrawn] : cases) {
        buildTower(60);
        setTemplates(templates);
        GameMiJing::RandomNpc();

        std::set<QString> drawn;
        for (const auto& floor : M_VandorDao::FindEntities()) {
            drawn.insert({floor->f_npc1, floor->f_npc2, floor->f_npc3});
            EXPECT_EQ((std::set{floor->f_npc1[0], floor->f_npc2[0], floor->f_npc3[0]}).size(), 3u) << templates;
        }
        // The set sorts names as text, which puts a1000 before a900.
        EXPECT_EQ(QStringList(drawn.begin(), drawn.end()).join(' '), everDrawn);
    }
}

TEST_F(TowerFloors, AYearFillsAHundredFloorsAndNoneWithoutPower)
{
    buildTower(151);
    setTemplates("a900 b1000 c1100");
    // One floor of the 151 must stay empty, so the second call finds just 50 left to fill.
    M_VandorDao::GetEntity(0)->f_gongli = 0;
    for (const int filled : {100, 150}) {
        GameMiJing::CheckNewLevel();
        EXPECT_EQ(M_VandorDao::CountEntities([](const M_VandorDao& floor) { return !floor.f_npc3.isEmpty(); }), filled);
    }
}

TEST_F(TowerFloors, OffersCoverTheReachAndEndAtTheTop)
{
    buildTower(GameMiJing::topFloor);
    const struct {
        int cleared;
        size_t offers;
        size_t reach;
    } cases[] = {{0, 3, 9}, {999, 3, 9}, {1000, 3, 18}, {2995, 3, 5}, {2999, 1, 1}, {3000, 0, 0}};
    // The cases have to rise, because floors are marked cleared here and not unmarked between
    // cases.
    for (const auto& [cleared, offers, reach] : cases) {
        for (int position = 0; position < cleared; ++position)
            M_VandorDao::GetEntity(position)->f_isclear = true;
        std::set<int> steps;
        for (int draw = 0; draw < 60; ++draw) {
            GameMiJing::RandomNext();
            const auto offered = M_VandorDao::FindEntities([](const M_VandorDao& floor) { return floor.f_isnext; });
            ASSERT_EQ(offered.size(), offers) << cleared;
            for (const auto& floor : offered)
                steps.insert(floor->f_lv - cleared);
        }
        // As the steps also lie between 1 and the reach, an equal count proves that each was
        // drawn: from 2995 these are 1 to 5.
        EXPECT_EQ(steps.size(), reach) << cleared;
        EXPECT_THAT(steps, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(int(reach)))));
    }
}

} // namespace
} // namespace liunian
