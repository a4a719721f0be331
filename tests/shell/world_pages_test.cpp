/*
 * Walks the region, district and quest pages of a running life and checks who speaks, which page
 * comes back and what is shown. The fixture begins a life for each test; its helpers find the
 * region page on the stage, enter a district by key and reload the main scene as a fight's end
 * does. Many checks turn on GameDialogue, so a greeting is stopped before the next step to tell an
 * old talk from a new one.
 */
#include "dialogue/GameDialogue.h"
#include "engine/Clock.h"
#include "frame/GameWindow.h"
#include "frame/notice.h"
#include "life/ZhuJue.h"
#include "life/hero.h"
#include "quests/commissions/escort_ride.h"
#include "screens/life/ZhuJuePage.h"
#include "screens/shell/DiQuPage.h"
#include "screens/shell/DuiYouPage.h"
#include "screens/shell/GameMiddle.h"
#include "screens/shell/JiYaoWindow.h"
#include "screens/shell/JiangHuPage.h"
#include "screens/shell/LoadScene.h"
#include "screens/shell/NPCDetailWindow.h"
#include "screens/shell/Top.h"
#include "shell/districts.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"
#include "year/year.h"

namespace liunian {
namespace {

class WorldPages : public GameTest {
protected:
    WorldPages() { beginLife(); }

    static DiQuPage& region() { return *findScreen<DiQuPage>(); }

    static void walkTo(const QString& key)
    {
        // The list is held in a local, because the found place and begin() must belong to the same
        // list for their difference to be an index. An unknown key would give the size of the
        // list.
        const Rows<M_Area> districts = region().districts();
        region().gotoQuyu(int(std::ranges::find(districts, M_Area::GetEntity(key)) - districts.begin()));
    }

    static void reloadScene()
    {
        LoadScene::LoadAtOnce(Scene::MainScene);
        Clock::advance(0);
    }
};

TEST_F(WorldPages, BusinessSpeaksUpBeforeTheHostAndOtherwiseNobodyDoes)
{
    GamePage::ShowDiQu(DiDian::京师);
    // Opening a region enters no district yet.
    EXPECT_FALSE(region().district());
    walkTo("ly_lzx");
    EXPECT_FALSE(GameDialogue::isShowing());

    walkTo("ly_myx");
    EXPECT_EQ(GameDialogue::Npc()->f_name, "黄珍");
    GameDialogue::stop();

    // Puts a person with business into the district and marks him as present, so that he has to
    // speak ahead of its host.
    M_Npc::GetEntity("挑水")->f_area = "ly_lsm";
    M_Npc::GetEntity("挑水")->f_isescape = false;
    walkTo("ly_lsm");
    EXPECT_EQ(GameDialogue::Npc()->f_name, "挑水");
}

TEST_F(WorldPages, AfterAFightTheLastDistrictReopensInSilence)
{
    GamePage::ShowDiQuByInfo(whereIs(M_Npc::GetEntity("孙白发")));
    EXPECT_TRUE(GameDialogue::isShowing());
    GameDialogue::stop();
    // A second district is entered after the jump, so the reload shows that the last one visited
    // is kept and not the one jumped to.
    walkTo("ly_myx");

    reloadScene();
    EXPECT_EQ(region().district()->f_name, "ly_myx");
    EXPECT_FALSE(GameDialogue::isShowing());

    GamePage::Back();
    EXPECT_TRUE(findScreen<JiangHuPage>());
}

TEST_F(WorldPages, BackFromAnotherPageReopensTheDistrictWithItsGreeting)
{
    GamePage::ShowDiQu(DiDian::京师);
    walkTo("ly_myx");
    // Without this the talk found after the return could be the first greeting, still open.
    GameDialogue::stop();
    GamePage::ShowXingNang();
    stage().pressBack();
    EXPECT_EQ(region().district()->f_name, "ly_myx");
    EXPECT_TRUE(GameDialogue::isShowing());
}

TEST_F(WorldPages, ALockedDistrictAdmitsNoJumpAndALeaverLeavesAGap)
{
    const Row<M_Npc> host = M_Npc::GetEntity("黄珍");
    M_Area::GetEntity("ly_myx")->f_islock = true;
    // The jump is made to a person, but the lock of his district decides: a message appears and no
    // district is entered.
    GamePage::ShowDiQuByInfo(whereIs(host));
    EXPECT_EQ(talk::results(), "20岁后解锁");
    EXPECT_FALSE(region().district());

    M_Area::GetEntity("ly_myx")->f_islock = false;
    walkTo("ly_myx");
    // He is marked as gone while the talk is still open, as happens when a talk drives its own
    // speaker away.
    host->f_isescape = true;
    GameDialogue::stop();
    // The card stays, as a gap, so that the others keep their places.
    const auto place = std::ranges::find(region().people(), host) - region().people().begin();
    // Cards and people share their indices. If the host were already out of the list, the place
    // would equal its size and this stops the test before the access.
    ASSERT_LT(place, region().cards().size());
    EXPECT_TRUE(region().cards()[place].toMap()["isGone"].toBool());
    // A tap on the gap must do nothing.
    region().talk(int(place));
    EXPECT_FALSE(GameDialogue::isShowing());

    // Once the talk is over the others close up.
    Clock::advance(1);
    EXPECT_TRUE(
        std::ranges::none_of(region().cards(), [](const QVariant& card) { return card.toMap()["isGone"].toBool(); }));
    // He must leave both lists together, or the cards would point at the wrong people.
    EXPECT_EQ(std::ranges::find(region().people(), host), region().people().end());
}

TEST_F(WorldPages, AnEscortCannotBeLeftAndRidesOnAfterTheFight)
{
    GamePage::ShowDaDiTu();
    // As the escort quest sends the cart out, and later hears that the way is clear again.
    setOutOnEscort(DiDian::京师, "ly_myx", "黄珍");
    HeroChanged();
    // Two ways out are tried, the back button and another region; the journey page must outlast
    // both.
    stage().pressBack();
    findScreen<JiangHuPage>()->showDiQu(2);
    ASSERT_TRUE(findScreen<JiangHuPage>());
    Clock::drain();
    EXPECT_FALSE(GameWindow::isShowing());

    // The fight at the ambush is won: the quest clears the way before the main scene is back.
    rideOnFromAmbush();
    LoadScene::LoadAtOnce(Scene::MainScene);
    Clock::drain();
    ASSERT_TRUE(findScreen<DiQuPage>());
    // The ride has gone on to its goal, and the person named when the escort set out is the one
    // who speaks.
    EXPECT_EQ(GameDialogue::Npc()->f_name, "黄珍");
}

TEST_F(WorldPages, HeartsFillByQuartersAndEmptyAgain)
{
    // The numbers fit 100 points to a heart and 25 to a quarter: 250 fills two hearts and two
    // quarters. At 120 the 20 left over make no quarter, and a value below zero leaves the hearts
    // empty.
    EXPECT_EQ(DuiYouPage::heartsFor(250), QList({4, 4, 2}));
    EXPECT_EQ(DuiYouPage::heartsFor(120), QList({4, 0, 0}));
    EXPECT_EQ(DuiYouPage::heartsFor(-40), QList({0, 0, 0}));
}

TEST_F(WorldPages, OnlyOrdinaryPeopleShowATalent)
{
    EXPECT_NE(NPCDetailWindow(M_Npc::GetEntity("谷虚")).identity()["talent"], "");
    EXPECT_EQ(NPCDetailWindow(M_Npc::GetEntity("抱朴真人")).identity()["talent"], "");
}

TEST_F(WorldPages, TheChronicleListsLiveQuestsMainLineFirstAndClearsTheirMarks)
{
    // The rows are marked as new, so that the mark has something to lose when the chronicle opens.
    const auto addQuest = [](MissionType type, int years, bool isValid) {
        const Row<M_RenWu> quest = M_RenWu::NewEntity();
        quest->f_missiontype = type;
        quest->f_qixian = years;
        quest->f_valid = isValid;
        quest->f_isnew = true;
    };
    addQuest(MissionType::门派任务, 3, true);
    addQuest(MissionType::门派任务, 1, false);
    // The main quest is added last and must still come first. The invalid one drops out, which
    // leaves two, and its limit of 0 years reads as no limit.
    addQuest(MissionType::主线任务, 0, true);

    findScreen<GameMiddle>()->ShowHideJiYao();
    const QVariantList quests = findScreen<JiYaoWindow>()->quests();
    ASSERT_EQ(quests.size(), 2);
    EXPECT_EQ(quests[0].toMap()["deadline"], "期限：无");
    EXPECT_EQ(quests[1].toMap()["deadline"], "期限：3年");
    EXPECT_FALSE(findScreen<GameMiddle>()->hasNewQuest());

    findScreen<JiYaoWindow>()->dismiss();
    EXPECT_FALSE(GameDialogue::isShowing()) << "only the year's own window resumes the year";
}

TEST_F(WorldPages, TheBarsAndTheHeroPageFollowTheTurningOfTheYear)
{
    // Counts the change signals by class name, which includes the namespace.
    std::map<QString, int> reads;
    for (Screen* screen :
         std::initializer_list<Screen*>{findScreen<Top>(), findScreen<GameMiddle>(), findScreen<ZhuJuePage>()}) {
        ASSERT_TRUE(screen);
        // The screen is captured by value, since the loop variable has ended by the time the
        // signal comes; the map outlives the turning of the year and is shared.
        QObject::connect(screen, &Screen::changed, [&reads, screen] { ++reads[screen->metaObject()->className()]; });
    }
    const int age = hero()->f_old;

    ZhuJue::ToNextYear();
    EXPECT_TRUE(findScreen<GameMiddle>()->isTurningYear());
    for (const char* name : {"liunian::Top", "liunian::GameMiddle", "liunian::ZhuJuePage"})
        EXPECT_EQ(reads[name], 1) << name;

    Clock::advance(1);
    EXPECT_FALSE(findScreen<GameMiddle>()->isTurningYear());
    EXPECT_EQ(findScreen<GameMiddle>()->age(), age + 1);
    for (const char* name : {"liunian::Top", "liunian::GameMiddle", "liunian::ZhuJuePage"})
        EXPECT_GE(reads[name], 2) << name << " shows the new year";
}

} // namespace
} // namespace liunian
