#include "battle/ScenesParam.h"
#include "dialogue/GameQuest.h"
#include "encounters/dungeons/GameFuBen.h"
#include "life/display_texts.h"
#include "life/portraits.h"
#include "quests/heroes/hero_life.h"
#include "quests/story/storyline.h"
#include "screens/encounters/FuBenPage.h"
#include "screens/encounters/LittleGameWindow.h"
#include "screens/life/ShouShangWindow.h"
#include "screens/shell/GameOverWindow.h"
#include "screens/shell/JiYaoWindow.h"
#include "screens/shell/JieSuanWindow.h"
#include "screens/shell/TongGuanWindow.h"
#include "staging/dungeons.h"
#include "staging/fights.h"
#include "staging/talk.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

const QString assassin = "BYFCIKE";

class BaiYuFei : public HeroLife {
public:
    BaiYuFei()
    {
        begin(GameZhuJue::白羽飞);
        talk::leave();
    }

    static Row<M_RenWu> at(int chapter) { return HeroLife::chapter(QuestType::侠客_白羽飞1, chapter); }

    static Row<M_Npc> giverOf(int chapter)
    {
        const Row<M_RenWu> row = at(chapter);
        if (!row)
            ADD_FAILURE() << "no chapter " << chapter;
        return row ? M_Npc::GetEntity(row->f_faqijuese) : nullptr;
    }

    static void visit(int chapter, const QStringList& choices) { visitAfterReload(giverOf(chapter), choices); }

    static int killers()
    {
        return int(M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_name == assassin; }).size());
    }

    // Plays the dungeon through the real page, quitting and continuing at each new room and once inside each scene of
    // its last room, until `isDone`. The fights of the story are taken up, and won.
    static void playDungeon(int chapter, const QString& again, const std::function<bool()>& isDone)
    {
        int room = -1;
        QSet<QString> quitScenes;
        for (int guard = 0; guard < 600 && !isDone(); ++guard) {
            const Row<M_FuBen> run = GameFuBen::current();
            const bool isBetween = !findScreen<LittleGameWindow>() && !fights::isPending();
            if (run && run->f_room != room && isBetween && !GameDialogue::isShowing()) {
                room = run->f_room;
                reload();
                dungeons::step();
                continue;
            }
            if (GameDialogue::isShowing() && isBetween && at(chapter)) {
                const QString scene = talk::listen().left(12);
                if (!quitScenes.contains(scene) && !talk::choices().isEmpty()) {
                    // Left in the middle of a scene, the story is found again through the chapter's giver.
                    quitScenes << scene;
                    reload();
                    GameDialogue::TalkTo(giverOf(chapter));
                    talk::choose(again);
                    continue;
                }
            }
            dungeons::step([](const QStringList& offered) {
                for (const char* fight : {"出刀", "一起上吧"}) {
                    for (const QString& choice : offered) {
                        if (choice.contains(fight))
                            return choice;
                    }
                }
                return QString();
            });
        }
    }
};

TEST_F(BaiYuFei, PlaysHisFourChaptersAndBothDungeonsToTheClear)
{
    ASSERT_TRUE(at(1));
    EXPECT_EQ(at(1)->f_qixian, 20);
    EXPECT_EQ(giverOf(1)->f_touxiang, "XuanYa");
    const QString cliff = at(1)->f_faqijuese;

    // A lost climb costs its action point and opens nothing.
    visit(1, {"攀上崖顶"});
    LittleGameWindow* climb = findScreen<LittleGameWindow>();
    ASSERT_TRUE(climb);
    climb->startGame();
    Clock::drain(30);
    EXPECT_EQ(hero()->f_xingdongli, 2);
    EXPECT_FALSE(GameDialogue::isShowing());

    visit(1, {"攀上崖顶"});
    dungeons::winLittleGame(*findScreen<LittleGameWindow>());
    EXPECT_EQ(hero()->f_xingdongli, 2);
    talk::choose("拔刀");
    talk::listen();
    fights::win();
    EXPECT_EQ(hero()->f_xingdongli, 2); // The first fight is free, and so is the bout that follows.
    EXPECT_TRUE(talk::listen().contains("柳如风"));
    talk::choose("请");
    fights::lose();
    EXPECT_TRUE(talk::listen().contains("内力跟不上"));
    talk::leave();
    EXPECT_EQ(capOf("小无相功"), 9);
    ASSERT_TRUE(findScreen<ShouShangWindow>());
    Clock::drain(12);
    EXPECT_EQ(heroPortrait(), portraitOf(*M_Npc::GetEntity("白羽飞2")));
    EXPECT_TRUE(talk::listen().contains("十月堂"));
    talk::leave();
    EXPECT_FALSE(at(1));
    EXPECT_FALSE(M_Npc::GetEntity(cliff));
    ASSERT_TRUE(at(2));
    EXPECT_EQ(at(2)->f_qixian, 48 - hero()->f_old);
    EXPECT_EQ(fullName(giverOf(2)), ToShowString(MenPai::青龙会) + "帮众");

    // The stronghold: eight rooms, the last one the story's, which locks the way out.
    visit(2, {"进林子"});
    ASSERT_TRUE(dungeons::page());
    ASSERT_EQ(M_FuBenDetail::CountEntities(), 8);
    EXPECT_EQ(M_FuBenDetail::FindEntity([](const M_FuBenDetail& room) { return room.f_index == 7; })->f_type,
              RoomType::白羽飞黑虎寨);
    bool wasLocked = false;
    playDungeon(2, "回黑虎寨", [&] {
        if (GameFuBen::isRunning() && GameFuBen::current()->f_room == 7 && dungeons::page())
            wasLocked = wasLocked || !dungeons::page()->canExit();
        return !GameFuBen::isRunning();
    });
    EXPECT_TRUE(wasLocked);
    EXPECT_FALSE(at(2));
    EXPECT_TRUE(M_XingNang::FindEntity([](const M_XingNang& item) {
        return item.f_juesename == heroKey && M_GItem::GetEntity(item.f_daojuname)->f_chnname == "冷月宝刀";
    }));
    ASSERT_TRUE(at(3));

    visit(3, {"搜山"});
    EXPECT_EQ(hero()->f_xingdongli, 2);
    talk::choose("拔刀");
    fights::win();
    EXPECT_EQ(hero()->f_xingdongli, 1);
    talk::choose("参悟刀法");
    EXPECT_TRUE(talk::listen().contains("柳如风"));
    talk::leave();
    EXPECT_EQ(capOf("神刀斩"), 9);
    ASSERT_TRUE(at(4));

    // The manor: ten rooms, the great fight, the duel with the lord armed anew, and the clear.
    const int lordUnarmed = M_Npc::GetEntity("柳如风")->f_gongli;
    visit(4, {"去万柳山庄"});
    ASSERT_EQ(M_FuBenDetail::CountEntities(), 10);
    playDungeon(4, "回万柳山庄", [] { return findScreen<TongGuanWindow>() != nullptr; });
    ASSERT_TRUE(findScreen<TongGuanWindow>());
    const Row<M_Npc> lord = M_Npc::GetEntity("柳如风");
    const Row<M_XingNang> held =
        M_XingNang::FindEntity([&](const M_XingNang& item) { return item.f_uid == lord->f_wq_uid; });
    ASSERT_TRUE(held);
    EXPECT_EQ(M_GItem::GetEntity(held->f_daojuname)->f_chnname, "孔雀翎");
    // The feathers are the weapon he keeps for the last: they leave him no weaker than his own.
    EXPECT_GE(lord->f_gongli, lordUnarmed);

    // Closed at the clear window, the life opens it again.
    relaunch();
    playSlot();
    ASSERT_TRUE(findScreen<TongGuanWindow>());
    EXPECT_FALSE(findScreen<TongGuanWindow>()->property("detail").toString().contains("白羽飞"));
    findScreen<TongGuanWindow>()->settle();
    EXPECT_TRUE(findScreen<JieSuanWindow>());
    EXPECT_TRUE(DB::LoadKeyToList(DBKey::VDMClear).contains("白羽飞"));
}

// The chapter keeps no step of its own: whatever scene was quit, the cliff opens the chapter again at its foot, and a
// hero who closed the game while out cold wakes to the climb, not to the hall master.
TEST_F(BaiYuFei, AQuitSceneOfTheFirstChapterLeadsBackToTheCliff)
{
    visit(1, {"攀上崖顶"});
    dungeons::winLittleGame(*findScreen<LittleGameWindow>());
    EXPECT_TRUE(talk::listen().contains("一胖一瘦"));
    visit(1, {});
    EXPECT_TRUE(talk::choices().join(' ').contains("攀上崖顶"));

    visit(1, {"攀上崖顶"});
    dungeons::winLittleGame(*findScreen<LittleGameWindow>());
    talk::choose("拔刀");
    talk::listen();
    fights::win();
    talk::choose("请");
    fights::win();
    talk::leave();
    ASSERT_TRUE(findScreen<ShouShangWindow>());
    reload();
    EXPECT_FALSE(findScreen<ShouShangWindow>());
    EXPECT_EQ(hero()->f_zhuxian_point, 0);
    ASSERT_TRUE(at(1));
    GameDialogue::TalkTo(giverOf(1));
    EXPECT_TRUE(talk::choices().join(' ').contains("攀上崖顶"));
}

// Each deadly fight of the story, reached by the chapters' own keys, ends the life when it is lost.
struct DeadlyFight {
    int chapter;
    const char* start;
};

void PrintTo(const DeadlyFight& fight, std::ostream* out)
{
    *out << fight.start;
}

class BaiYuFeiDeadlyFight : public BaiYuFei, public testing::WithParamInterface<DeadlyFight> {};

TEST_P(BaiYuFeiDeadlyFight, EndsTheLifeWhenLost)
{
    for (int next = 1; next < GetParam().chapter; ++next)
        CreateZhuXianQuest(next);
    GameQuest::ReceiveMsg(QuestMsg(QString(GetParam().start)));
    ASSERT_TRUE(fights::isPending());
    EXPECT_TRUE(ScenesParam::IsDeadBattle());
    fights::lose();
    EXPECT_TRUE(findScreen<GameOverWindow>());
}

INSTANTIATE_TEST_SUITE_P(EachOne, BaiYuFeiDeadlyFight,
                         testing::Values(DeadlyFight{1, "侠客BYF01战斗1开始"}, DeadlyFight{2, "侠客BYF02战斗开始"},
                                         DeadlyFight{3, "侠客BYF03战斗开始"}, DeadlyFight{4, "侠客BYF04战斗1开始"},
                                         DeadlyFight{4, "侠客BYF04战斗2开始"}));

// A fight in a dungeon starts at the run's state, but never with nothing left.
TEST_F(BaiYuFei, DungeonFightsStartAtTheRunsStateAndAtLeastAtOne)
{
    for (const int chapter : {2, 4}) {
        for (int next = chapter == 2 ? 1 : 2; next < chapter; ++next)
            CreateZhuXianQuest(next);
        GameQuest::ReceiveMsg(QuestMsg(chapter == 2 ? "侠客BYF02开始副本" : "侠客BYF04开始副本"));
        ASSERT_TRUE(GameFuBen::isRunning());
        for (const auto& [state, expected] : {std::pair{63, 63}, {0, 1}}) {
            GameFuBen::current()->f_zhuangtai = state;
            GameQuest::ReceiveMsg(QuestMsg(chapter == 2 ? "侠客BYF02战斗开始" : "侠客BYF04战斗1开始"));
            EXPECT_EQ(ScenesParam::battleParams()->zhuangtai, expected) << chapter;
            fights::win();
            GameDialogue::stop();
        }
        GameFuBen::FuBenEnd(true);
    }
}

// With another run standing, a chapter builds nothing and its messenger does not send the hero into that run.
TEST_F(BaiYuFei, AStandingRunOfAnotherKeepsTheChaptersDungeonUnbuilt)
{
    CreateZhuXianQuest(1);
    GameFuBen::createRun({"黑风寨", "山寨结束", FuBenYuan::Affair, "别人的营寨", 3, "fuben03", 0});
    GameQuest::ReceiveMsg(QuestMsg("侠客BYF02开始副本"));
    EXPECT_EQ(M_FuBen::CountEntities(), 1);
    EXPECT_EQ(M_FuBenDetail::CountEntities(), 0);
    GameDialogue::TalkTo(giverOf(2));
    EXPECT_TRUE(talk::listen().contains("手头还有别的事"));
    EXPECT_TRUE(talk::choices().isEmpty());
}

// Past forty-eight a killer comes at every year's end. One left from a quit scene goes before the next is made, one is
// made even when no template lies inside the window, and the year goes on after a won fight.
TEST_F(BaiYuFei, AHiredKillerComesEveryYearPastTheLimit)
{
    runOut(QuestType::侠客_白羽飞1);
    ASSERT_EQ(killers(), 1);
    const Row<M_Npc> first = M_Npc::GetEntity(assassin);
    EXPECT_EQ(fullName(first), "刺客");
    EXPECT_TRUE(talk::listen().contains("人头"));

    // The scene is left unfought: the game is closed on it.
    reload();
    runOut(QuestType::侠客_白羽飞1);
    EXPECT_EQ(killers(), 1);

    reload();
    hero()->f_gongli = 90'000'000;
    GameQuest::ReceiveMsg(QuestMsg(QString("侠客BYF超时")));
    EXPECT_EQ(killers(), 1);
    EXPECT_TRUE(GameDialogue::isShowing());

    talk::choose("迎战");
    ASSERT_TRUE(fights::isPending());
    EXPECT_TRUE(ScenesParam::IsDeadBattle());
    fights::win();
    EXPECT_EQ(killers(), 0);
    EXPECT_TRUE(findScreen<JiYaoWindow>());
    EXPECT_TRUE(at(1));
}

TEST_F(BaiYuFei, LosingToTheKillerEndsTheLife)
{
    runOut(QuestType::侠客_白羽飞1);
    talk::choose("迎战");
    fights::lose();
    EXPECT_TRUE(findScreen<GameOverWindow>());
}

} // namespace
} // namespace liunian
