/*
 * Drives the game from the start screen through slots, names and difficulty into a life, and
 * checks what is still there after a relaunch. The fixture launches the game anew for each test;
 * its helpers walk the screens in the order a player would, each relying on the screen that the
 * step before has opened. Other tests cover damaged and failed saves, preset heroes and the
 * analytics log.
 */
#include "economy/equipment.h"
#include "economy/training.h"
#include "engine/ConversationRunner.h"
#include "engine/Stage.h"
#include "engine/files.h"
#include "engine/rich_text.h"
#include "engine/service.h"
#include "frame/DS.h"
#include "frame/GameResult.h"
#include "life/ZhuJue.h"
#include "life/attributes.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "screens/shell/ChuangJianPage.h"
#include "screens/shell/CunDangWindow.h"
#include "screens/shell/DecisionWindow.h"
#include "screens/shell/DiffcultWindow.h"
#include "screens/shell/MoShiPage.h"
#include "screens/shell/OutLog.h"
#include "screens/shell/ResultToast.h"
#include "screens/shell/VandorZhuanPage.h"
#include "screens/shell/launch.h"
#include "shell/GamePage.h"
#include "shell/scenarios.h"
#include "shell/settlement.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "year/year.h"

namespace liunian {
namespace {

using testing::Contains;
using testing::Not;

class StartScene : public GameTest {
protected:
    StartScene() { relaunch(); }

    // Stands for closing and reopening the game. The services are reset before the launch, so what
    // a test finds afterwards has to come from storage.
    static void relaunch()
    {
        resetServices();
        launchGame();
        Clock::drain();
    }

    // True leads to the page where a hero is created, false to the list of preset heroes, provided
    // the slot is still empty and the mode is unlocked.
    static void playSlot(bool isNormalMode, int index = 0)
    {
        StartLayer::show<CunDangWindow>(isNormalMode);
        findScreen<CunDangWindow>()->play(index);
        Clock::drain();
    }

    // The result is null when the name is refused, because the difficulty window then does not
    // open.
    static DiffcultWindow* enterName(const QString& name)
    {
        findScreen<ChuangJianPage>()->setName(name);
        findScreen<ChuangJianPage>()->continueGame();
        return findScreen<DiffcultWindow>();
    }

    static void createHero(const QString& name, int slot = 0)
    {
        playSlot(true, slot);
        DiffcultWindow* window = enterName(name);
        window->startGame();
        // The second call comes before the clock moves, like a double tap, and must not upset the
        // creation. The window pointer is not used after the drain.
        window->startGame();
        Clock::drain();
    }
};

TEST_F(StartScene, ANewHeroIsSavedWithNameAndMeridiansAndWelcomedOnce)
{
    // Both values are read before the life begins, so that the sums after the relaunch show what
    // the two stored meridians add: 8 strength and 1 action.
    const int strength = hero()->f_lvli;
    const int actions = hero()->f_maxxingdongli;
    DB::SaveKey(DBKey::经脉, QStringList{"会阴", "外关"});
    createHero("欧阳听澜");
    EXPECT_EQ(conversations().title(), "ZhuXian_00");
    EXPECT_EQ(DB::LoadKeyToInt(DBKey::DS人生剧), 1);
    DB::Save();

    relaunch();
    playSlot(true);
    EXPECT_EQ(stage().sceneName(), "MainScene");
    // The family name takes two characters here: 欧阳听澜 is split after 欧阳, not after the first
    // character.
    EXPECT_EQ(hero()->f_xing, "欧阳");
    EXPECT_EQ(hero()->f_lvli, strength + 8);
    EXPECT_EQ(hero()->f_xingdongli, actions + 1);

    // The first life is left from the map, so the second one shows that a new hero opens on his
    // own page and not on the page last seen.
    GamePage::ShowDaDiTu();
    leaveLife(ScenesParam::StartInfo(0));
    Clock::drain();
    createHero("<b>二", 1);
    EXPECT_TRUE(GamePage::isShowingZhuJue());
    // The name looks like markup. It must come back from plain text unchanged, which it would not
    // if the "<b>" had been taken for a tag.
    EXPECT_EQ(toPlainText(fullName(hero())), "<b>二");
    EXPECT_EQ(M_Mail::CountEntities([](const M_Mail& mail) { return mail.f_name == "Mail_02"; }), 1);
}

TEST_F(StartScene, UnfitNamesAndLockedChoicesAreRefused)
{
    findScreen<StartLayer>()->startGame();
    findScreen<MoShiPage>()->vandorMode();
    EXPECT_EQ(talk::results(), "通关「人生剧」普通难度后解锁");
    playSlot(false);
    EXPECT_FALSE(findScreen<VandorZhuanPage>());

    playSlot(true);
    // In turn: nothing, a single character, blanks, seven characters, and a sign inside the name.
    // The loop stays on the creation page, since a refusal does not close it.
    for (const char* name : {"", "沈", "   ", "一二三四五六七", "沈*澜"}) {
        EXPECT_FALSE(enterName(name)) << name;
        EXPECT_EQ(talk::results(), "这个名字不合礼数，请换一个。");
    }
    DiffcultWindow* window = enterName("沈澜");
    // This difficulty is still locked, so startGame must leave the player in the start scene.
    window->SelectDiffuclt(2);
    window->startGame();
    Clock::drain();
    EXPECT_EQ(stage().sceneName(), "StartScene");
}

TEST_F(StartScene, ADamagedSlotStaysInTheList)
{
    createHero("沈澜");
    relaunch();
    ASSERT_TRUE(replaceFile(DB::getSavePath(M_CunDangs::GetEntity(0)), "torn"));
    playSlot(true);
    takeErrors();
    EXPECT_TRUE(findScreen<CunDangWindow>());
    // The loading cover has to be lifted as well, or the list would be there but out of reach.
    EXPECT_FALSE(LoadScene::isCovering());
}

TEST_F(StartScene, AFailedSaveIsNotHiddenByTheLineThatFollowsIt)
{
    createHero("沈澜");
    // A plain file now stands where a folder is needed, so the save path below it cannot be
    // created and the write fails.
    ASSERT_TRUE(replaceFile(dataPath("obstacle"), {}));
    setDataFolder(dataPath("obstacle/saves"));
    DB::Save();
    DB::finishSaving(); // The disk's answer comes before the next tap.
    GameResult::Post("银两 +1", ResultType::GOOD);
    Clock::advance(0.1);
    EXPECT_EQ(overlay<ResultToast>().lines().value(0).toMap().value("text"), "保存失败，请检查存储空间");
}

// The parameter is an index into listedScenarios().
class PresetHero : public StartScene, public testing::WithParamInterface<int> {};

TEST_P(PresetHero, IsSavedCompleteAndHearsTheOpeningOnce)
{
    const QString key = listedScenarios()[GetParam()]->f_name;
    // The scenario must be unlocked by its key before the page for preset heroes will open.
    DB::SaveKey(DBKey::VDMUnlock, QStringList{key});
    playSlot(false);
    findScreen<VandorZhuanPage>()->selectJuben(GetParam());
    findScreen<DecisionWindow>()->confirm();
    Clock::drain();

    relaunch();
    playSlot(false);
    EXPECT_EQ(hero()->f_old, M_VandorJuBen::GetEntity(key)->f_old);
    EXPECT_GT(hero()->f_gongli, 3000);
    EXPECT_TRUE(M_XingNang::FindEntity(
        [](const M_XingNang& item) { return item.f_juesename == M_Shop::GetEntity(0)->f_juesename; }));
    // The opening is heard after the relaunch, and its end brings the first affairs. After the
    // next relaunch it must stay silent, though the test itself never calls DB::Save.
    ASSERT_TRUE(conversations().isActive());
    talk::leave();
    EXPECT_GT(M_ShiJian::CountEntities(), 0);

    relaunch();
    playSlot(false);
    EXPECT_FALSE(conversations().isActive());
    const int power = hero()->f_gongli;
    ConfirmLianGong(ShuXingType::膂力);
    EXPECT_GT(hero()->f_gongli, power);
    // With weapon and armour off, each bonus must return to exactly 0; a rest would mean that
    // wearing and taking off do not balance.
    takeOff(wornWeapon(0));
    takeOff(wornArmour());
    for (const ShuXingType attribute : allAttributes)
        EXPECT_EQ(bonusOf(*hero(), attribute), 0);

    ZhuJue::NextYear2();
    Clock::drain();
    EXPECT_EQ(hero()->f_old, M_VandorJuBen::GetEntity(key)->f_old + 1);
}

// The upper end is left out: the indices are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Roster, PresetHero, testing::Range(0, 4));

TEST_F(StartScene, AnalyticsNamesGoToTheLogOnceAndTheLogStartsAnew)
{
    // Reads the file afresh at each call, so that every check sees the log as it is at that
    // moment.
    const auto logged = [] {
        QByteArray bytes;
        EXPECT_TRUE(readFile(dataPath("outLog.txt"), bytes));
        return QString(bytes).split('\n');
    };
    DS::setEvent(DS_Event::nandu, int(Difficult::简单));
    DS::setEvent(DS_Event::time, 4);
    // Eleven lives go one past the last count that is logged: the tenth leaves a line, the
    // eleventh none.
    for (int life = 0; life < 11; ++life)
        DS::setEvent(DS_Event::cishu_renshengju);
    EXPECT_THAT(logged(), testing::IsSupersetOf(
                              {"setEvent(nandu_jiandan)", "setEvent(time_1m)", "setEvent(cishu_renshengju_10)"}));
    EXPECT_THAT(logged(), Not(Contains("setEvent(cishu_renshengju_11)")));

    relaunch();
    DS::setEvent(DS_Event::nandu, int(Difficult::简单));
    // The line is missing for two reasons that must both hold: the old log is gone, and the name
    // already sent is not sent again.
    EXPECT_THAT(logged(), Not(Contains("setEvent(nandu_jiandan)")));

    // After 22 errors the first line is "2", so only the oldest has been pushed out.
    for (int error = 1; error <= 22; ++error)
        overlay<OutLog>().HandleLog(LogLevel::Error, QString::number(error));
    EXPECT_EQ(overlay<OutLog>().lines().first(), "2");
}

} // namespace
} // namespace liunian
