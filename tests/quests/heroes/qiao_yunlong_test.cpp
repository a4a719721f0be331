#include "encounters/affairs/GameAffair.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "quests/heroes/hero_life.h"
#include "screens/shell/GameOverWindow.h"
#include "screens/shell/JieSuanWindow.h"
#include "screens/shell/TongGuanWindow.h"
#include "staging/fights.h"
#include "staging/talk.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "year/year.h"

namespace liunian {
namespace {

class QiaoYunLong : public HeroLife {
public:
    QiaoYunLong() { begin(GameZhuJue::乔云龙); }

    static Row<M_RenWu> chapter() { return HeroLife::chapter(QuestType::侠客_乔云龙); }
    // Lets the ten years pass but the last, and turns it: the gathering is called at that year's end.
    static void reachTheGathering() { runOut(QuestType::侠客_乔云龙); }
};

TEST_F(QiaoYunLong, TheOpeningGivesTenYearsAndTheGatheringComesWhenTheyAreUp)
{
    EXPECT_TRUE(talk::listen().contains("十年后"));
    talk::leave();
    ASSERT_TRUE(chapter());
    EXPECT_EQ(chapter()->f_missiontype, MissionType::主线任务);
    EXPECT_EQ(chapter()->f_qixian, 10);
    EXPECT_EQ(chapter()->f_faqijuese, "汪剑髯");
    EXPECT_EQ(chapter()->f_step, 1);
    EXPECT_TRUE(chapter()->f_detail.contains("十方寨帮主"));
    EXPECT_EQ(hero()->f_zhuxian_point, 0);
    EXPECT_GT(M_ShiJian::CountEntities(), 0);

    // The years count down without a word.
    ZhuJue::NextYear2();
    Clock::drain();
    talk::leave();
    EXPECT_EQ(chapter()->f_qixian, 9);

    // Put off, the gathering is called again at the next year's end, and the chapter outlasts a reload.
    reachTheGathering();
    talk::choose("再等一年");
    talk::leave();
    reload();
    EXPECT_FALSE(conversations().isActive());
    ASSERT_TRUE(chapter());
    ZhuJue::NextYear2();
    Clock::drain();
    EXPECT_TRUE(talk::listen().contains("十年之期已到"));
}

TEST_F(QiaoYunLong, HisGoalsCountWhatHeIsAlreadyAndHisElderSaysWhereMeritComesFrom)
{
    const QString opening = talk::listen();
    EXPECT_TRUE(opening.contains("外敌迟早犯到帮里")) << opening.toStdString();
    talk::leave();

    ASSERT_GE(hero()->f_diwei, DiWei::嫡传弟子);
    M_MuBiao::ForEachEntity([](const M_MuBiao& goal) {
        if (goal.f_type == MuBiaoType::地位) {
            EXPECT_EQ(goal.f_value, int(*parseEnum<DiWei>(goal.f_param) <= hero()->f_diwei))
                << goal.f_param.toStdString();
        }
        if (goal.f_type == MuBiaoType::累计武功) {
            EXPECT_EQ(goal.f_value, int(heroArts().size()));
        }
        if (goal.f_type == MuBiaoType::获得武器 || goal.f_type == MuBiaoType::获得防具) {
            const int owned = M_XingNang::CountEntities([&](const M_XingNang& piece) {
                return piece.f_juesename == "ZhuJue" && enumName(piece.f_rare) == goal.f_param &&
                       (piece.f_type == ItemType::防具) == (goal.f_type == MuBiaoType::获得防具) &&
                       isZhuangBei(piece.f_type);
            });
            EXPECT_EQ(goal.f_value, owned) << goal.f_desc.toStdString();
        }
        if (goal.f_iscurrent && (goal.f_type == MuBiaoType::地位 || goal.f_type == MuBiaoType::累计武功)) {
            EXPECT_TRUE(goal.f_canget) << goal.f_desc.toStdString();
        }
    });
}

// A life saved in its first year before the stories had chapters marked its opening heard with -1 and holds no quest:
// continued, it hears the opening again, and the chapter that this makes starts the mark at 0.
TEST_F(QiaoYunLong, AnOpeningHeardBeforeTheStoryHadChaptersIsHeardAgain)
{
    GameDialogue::stop();
    ASSERT_EQ(M_RenWu::CountEntities(), 0);
    hero()->f_zhuxian_point = -1;
    reload();
    EXPECT_TRUE(talk::listen().contains("十年后"));
    talk::leave();
    ASSERT_TRUE(chapter());
    EXPECT_EQ(hero()->f_zhuxian_point, 0);
}

// The duel at the gathering is to the death and costs no action point.
void fightAtTheGathering(bool isWin)
{
    talk::leave();
    QiaoYunLong::reachTheGathering();
    const int effort = hero()->f_xingdongli;
    talk::choose("上台");
    talk::listen();
    isWin ? fights::win() : fights::lose();
    EXPECT_EQ(hero()->f_xingdongli, effort);
}

TEST_F(QiaoYunLong, WinningTheDuelClearsTheStory)
{
    fightAtTheGathering(true);
    EXPECT_TRUE(talk::listen().contains("岳老三"));
    talk::leave();
    TongGuanWindow* clear = findScreen<TongGuanWindow>();
    ASSERT_TRUE(clear);
    clear->settle();
    EXPECT_TRUE(findScreen<JieSuanWindow>());
    EXPECT_TRUE(DB::LoadKeyToList(DBKey::VDMClear).contains("乔云龙"));
}

TEST_F(QiaoYunLong, LosingTheDuelEndsTheLife)
{
    fightAtTheGathering(false);
    EXPECT_TRUE(findScreen<GameOverWindow>());
    EXPECT_FALSE(scenarioOf(GameZhuJue::乔云龙)->f_isclear);
}

Row<M_ShiJian> storyAffair(AffairType type)
{
    return M_ShiJian::FindEntity([&](const M_ShiJian& row) { return row.f_affairtype == type; });
}

int palmCap()
{
    const auto known = M_JSWugong::FindEntity(
        [](const M_JSWugong& row) { return row.f_juesename == heroKey && row.f_wugongname == "降龙十八掌"; });
    return known ? known->f_maxlv : -1;
}

// Ends the year's affairs and draws those of a year at the age.
void drawAt(int age)
{
    M_ShiJian::ForEachEntity([](M_ShiJian& row) { row.f_isfinish = true; });
    GameAffair::nextYear();
    hero()->f_old = age;
    GameAffair::RandomAffair();
}

// The years between: at 24 the valley, at 28 the cave, each only once the one before has been won.
TEST_F(QiaoYunLong, TheStoryAffairsComeInTurnAndOpenThePalm)
{
    talk::leave();
    drawAt(23);
    EXPECT_FALSE(storyAffair(AffairType::乔云龙1));
    drawAt(28);
    ASSERT_TRUE(storyAffair(AffairType::乔云龙1));
    EXPECT_FALSE(storyAffair(AffairType::乔云龙2));

    // Lost, it comes again; a fight left unfinished does not keep the elder off the map.
    for (const bool isWin : {false, true}) {
        SCOPED_TRACE(isWin);
        HeroLife::reload();
        hero()->f_xingdongli = 5;
        GameDialogue::TalkTo(M_Npc::GetEntity(QString("汪剑髯")));
        talk::choose("迎上去");
        talk::choose("这碗饭");
        isWin ? fights::win() : fights::lose();
        EXPECT_EQ(hero()->f_xingdongli, 4);
        EXPECT_EQ(hero()->f_zhuxian_point, isWin ? 1 : 0);
        talk::leave();
        const auto elder = M_Npc::GetEntity(QString("汪剑髯"));
        EXPECT_FALSE(elder->f_isescape);
        EXPECT_EQ(elder->f_area, "gbzd_zst");
        if (!isWin)
            drawAt(28);
    }
    EXPECT_EQ(palmCap(), 6);

    drawAt(28);
    ASSERT_TRUE(storyAffair(AffairType::乔云龙2));
    EXPECT_TRUE(M_Npc::GetEntity(QString("汪剑髯"))->f_isescape);
    hero()->f_wuxuexiuwei = 95;
    GameDialogue::TalkTo(M_Npc::GetEntity(QString("辽国高手")));
    talk::choose("放人");
    talk::listen();
    fights::win();
    talk::leave();
    EXPECT_EQ(hero()->f_zhuxian_point, 2);
    EXPECT_EQ(palmCap(), 9);
    EXPECT_EQ(hero()->f_wuxuexiuwei, 100);
    EXPECT_FALSE(M_Npc::GetEntity(QString("汪剑髯"))->f_isescape);
    drawAt(30);
    EXPECT_FALSE(storyAffair(AffairType::乔云龙2));
}

// A lost valley wounds as a story fight does: the line is shown at once and the game saved. Left in its last words,
// the saved fight keeps the elder hidden; the year's end shows him in the hall again, or the valley, which comes back
// next year, could never be played.
TEST_F(QiaoYunLong, ALostValleyWoundsAndSavesAndTheYearsEndShowsTheElderAgain)
{
    talk::leave();
    drawAt(100);
    ASSERT_TRUE(storyAffair(AffairType::乔云龙1));
    ASSERT_EQ(M_ShangBing::CountEntities(), 0);
    hero()->f_xingdongli = 5;
    GameDialogue::TalkTo(M_Npc::GetEntity(QString("汪剑髯")));
    talk::choose("迎上去");
    talk::choose("这碗饭");
    fights::lose();
    EXPECT_TRUE(talk::results().contains("受了")) << talk::results().toStdString();
    EXPECT_EQ(M_ShangBing::CountEntities(), 1);

    // The game is left in the last words, and nothing else saves it.
    relaunch();
    playSlot();
    EXPECT_EQ(M_ShangBing::CountEntities(), 1);
    const auto elder = [] { return M_Npc::GetEntity(QString("汪剑髯")); };
    EXPECT_TRUE(elder()->f_isescape) << "the saved fight hides him";
    ASSERT_TRUE(storyAffair(AffairType::乔云龙1));
    EXPECT_EQ(elder()->f_area, "ly_jqg");

    // The year turns with the valley unfinished.
    GameAffair::nextYear();
    EXPECT_FALSE(elder()->f_isescape);
    EXPECT_EQ(elder()->f_area, "gbzd_zst");
    EXPECT_EQ(elder()->f_type, JueSeType::高人);
    GameAffair::RandomAffair();
    ASSERT_TRUE(storyAffair(AffairType::乔云龙1)) << "lost, the valley comes back";
    EXPECT_FALSE(elder()->f_isescape);
    EXPECT_EQ(elder()->f_area, "ly_jqg");
    GameDialogue::TalkTo(elder());
    EXPECT_EQ(conversations().title(), "A_QiaoYL1");
}

} // namespace
} // namespace liunian
