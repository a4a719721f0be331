/*
 * Presses the back key over windows, conversations, lessons and fights, and checks what it closes
 * or leaves alone. A window with a way out goes before the page beneath it, a conversation takes
 * its menu's way out, and a lesson or a summons that must be answered swallows the key. The window
 * test walks a table of openers and tries the key on each in turn. Windows are watched through
 * guarded pointers that turn null on deletion, so the clock has to run after a press before
 * anything is checked.
 */
#include "dialogue/GameDialogue.h"
#include "dialogue/gifts.h"
#include "engine/Clock.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "screens/battle/BattleResult.h"
#include "screens/battle/BattleScene.h"
#include "screens/battle/battle_hints.h"
#include "screens/economy/ChengHaoWindow.h"
#include "screens/economy/HuoDongWindow.h"
#include "screens/economy/ItemDetailWindow.h"
#include "screens/economy/JiaoYiWindow.h"
#include "screens/economy/MingWenWindow.h"
#include "screens/economy/PiLiangWindow.h"
#include "screens/economy/ShengchanWindow.h"
#include "screens/economy/SongLiWindow.h"
#include "screens/economy/VandorWindow.h"
#include "screens/economy/XingNangPage.h"
#include "screens/life/GaiMingWindow.h"
#include "screens/martial/LianSuoWindow.h"
#include "screens/martial/WuGongDetailWindow.h"
#include "screens/shell/CommonWindow.h"
#include "screens/shell/DecisionWindow.h"
#include "screens/shell/DiffcultWindow.h"
#include "screens/shell/GameOption.h"
#include "screens/shell/GameTutor.h"
#include "screens/shell/HelpWindow.h"
#include "screens/shell/Interlude.h"
#include "screens/shell/JiYaoWindow.h"
#include "screens/shell/JiangHuPage.h"
#include "screens/shell/LoadScene.h"
#include "screens/shell/NPCDetailWindow.h"
#include "screens/shell/TapTapWindow.h"
#include "shell/GamePage.h"
#include "staging/goods.h"
#include "staging/lives.h"
#include "staging/sparring.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/vocabulary.h"
#include "year/year.h"

namespace liunian {
namespace {

class BackKey : public GameTest {
protected:
    BackKey() { beginLife(); }

    // Passes no time but runs what is already due, so that a window closed by the key is really
    // gone when the caller looks.
    static void press()
    {
        stage().pressBack();
        Clock::advance(0);
    }
};

// One row of the window test: the name appears in failures, and hasWayOut tells whether the key
// may close the window. It defaults to true, so only the exception has to say otherwise.
struct WindowKind {
    const char* name;
    std::function<Screen*()> open;
    bool hasWayOut = true;
};

// Every kind of window of the main scene, each as the game opens it.
std::vector<WindowKind> windowKinds()
{
    // Both rows are made once and captured by value, as the openers run after this function has
    // returned.
    const Row<M_Npc> someone = M_Npc::GetEntity("谷虚");
    const Row<M_XingNang> weapon = giveGear(ItemType::剑, ItemRare::五阶);
    return {
        {"ItemDetailWindow", [=] { return GameWindow::Show<ItemDetailWindow>(weapon); }},
        {"HelpWindow", [] { return GameWindow::Show<HelpWindow>(HelpType::行囊); }},
        {"SongLiWindow",
         [=] {
             // The gift window is opened out of a conversation, so one is started first; the test
             // stops it again once the window is gone.
             GameDialogue::TalkTo(someone);
             return GameWindow::Show<SongLiWindow>(GameDialogue::giftChoice(someone));
         }},
        {"JiYaoWindow", [] { return GameWindow::Show<JiYaoWindow>(JiYaoWindow::Quests); }},
        {"WuGongDetailWindow", [] { return GameWindow::Show<WuGongDetailWindow>(M_GWuGong::GetEntity(0)); }},
        {"CommonWindow", [] { return GameWindow::Show<CommonWindow>("江湖", "风平浪静"); }},
        {"TapTapWindow", [] { return GameWindow::Show<TapTapWindow>(); }},
        {"ShengchanWindow", [] { return GameWindow::Show<ShengchanWindow>(ShengChanType::炼丹); }},
        {"NPCDetailWindow", [=] { return GameWindow::Show<NPCDetailWindow>(someone); }},
        {"MingWenWindow", [=] { return GameWindow::Show<MingWenWindow>(weapon); }},
        {"LianSuoWindow", [] { return GameWindow::Show<LianSuoWindow>(); }},
        {"HuoDongWindow", [] { return GameWindow::Show<HuoDongWindow>(HuoDongType::练功); }},
        {"VandorWindow", [] { return GameWindow::Show<VandorWindow>(); }},
        {"GameOption", [] { return GameWindow::Show<GameOption>(); }},
        {"GaiMingWindow", [] { return GameWindow::Show<GaiMingWindow>(); }},
        {"DiffcultWindow",
         [] {
             return GameWindow::Show<DiffcultWindow>(NewHero{"颜镇川", Sex::男, {}, {}});
         }},
        {"ChengHaoWindow", [] { return GameWindow::Show<ChengHaoWindow>(); }},
        {"JiaoYiWindow", [=] { return GameWindow::Show<JiaoYiWindow>(someone, TradeMode::Merchant); }},
        {"DecisionWindow", [] { return GameWindow::Show<DecisionWindow>("", "就此归隐？", "归隐", [] {}); }},
        {"Interlude", [] { return GameWindow::Show<Interlude>(0); }},
        {"EscortRide", [] { return GameWindow::Show<EscortRide>(); }, false},
    };
}

TEST_F(BackKey, ClosesTheNewestWindowThatHasAWayOutAndOnlyThenGoesBackAPage)
{
    // Two pages are opened so that there is one to go back to: a key that slipped past a window
    // would leave the second page, which the loop checks for.
    GamePage::ShowXingNang();
    GamePage::ShowDaDiTu();
    for (const WindowKind& kind : windowKinds()) {
        // Becomes null when the window is deleted, which is how the test sees that it has closed.
        QPointer<Screen> window = kind.open();
        Clock::advance(0);
        ASSERT_TRUE(window) << kind.name;
        press();
        // The escort ride has no way out, so it must still be there after the press. It is then
        // closed by hand, so that it does not lie over the next kind.
        EXPECT_EQ(!window, kind.hasWayOut) << kind.name;
        if (window)
            window->close();
        GameDialogue::stop();
        Clock::advance(0);
        EXPECT_TRUE(findScreen<JiangHuPage>()) << kind.name << " let the key through to the page";
    }

    // One window over another: the newer goes first, then the older, then the page.
    QPointer<Screen> trade = GameWindow::Show<JiaoYiWindow>(M_Npc::GetEntity("谷虚"), TradeMode::Merchant);
    QPointer<Screen> bulk = GameWindow::Show<PiLiangWindow>();
    press();
    EXPECT_FALSE(bulk);
    EXPECT_TRUE(trade);
    press();
    EXPECT_FALSE(trade);
    EXPECT_TRUE(findScreen<JiangHuPage>());
    // No window is left now, so this press goes back to the page opened first.
    press();
    EXPECT_TRUE(findScreen<XingNangPage>());
}

// In a conversation the key takes the menu's way out, and reaches nothing beneath.
TEST_F(BackKey, InAConversationTakesTheWayOutWhereThereIsOne)
{
    GamePage::ShowXingNang();
    GamePage::ShowDaDiTu();
    // Lies beneath the conversation and has a way out of its own, so it would close if the key
    // reached it.
    QPointer<Screen> help = GameWindow::Show<HelpWindow>(HelpType::属性);
    GameDialogue::TalkTo(M_Npc::GetEntity("谷虚"));
    Clock::advance(0);
    ASSERT_TRUE(talk::choices().contains("告辞"));
    press();
    EXPECT_FALSE(GameDialogue::isShowing());
    EXPECT_TRUE(help);
    help->close();

    // The year's question is put off, not answered.
    const int age = hero()->f_old;
    hero()->f_xingdongli = 3;
    ZhuJue::NextYear();
    talk::listen();
    ASSERT_TRUE(talk::choices().contains("再等等"));
    press();
    EXPECT_FALSE(GameDialogue::isShowing());
    // Putting the question off also has to end the turning of the year, or the life would be stuck
    // halfway; the unchanged age shows that no year has passed.
    EXPECT_FALSE(ZhuJue::isTurningYear());
    EXPECT_EQ(hero()->f_old, age);

    // A summons that must be answered has no way out.
    hero()->f_xiayi = -41;
    ASSERT_TRUE(ZhuJue::CheckMianBi());
    talk::listen();
    // Noted before the press: the same choices afterwards mean that the key neither picked one nor
    // closed the menu.
    const QStringList summons = talk::choices();
    press();
    EXPECT_EQ(talk::choices(), summons);
    GameDialogue::stop();
}

TEST_F(BackKey, DoesNothingWhileALessonHoldsTheScreen)
{
    GamePage::ShowXingNang();
    GamePage::ShowDaDiTu();
    // The key can close this window, so its staying open is due to the lesson. Once the lesson is
    // skipped, the same key closes it.
    QPointer<Screen> help = GameWindow::Show<HelpWindow>(HelpType::属性);
    GameTutor::StartTutor(TutorListen::门派任务);
    Clock::advance(0);
    press();
    EXPECT_TRUE(help);
    GameTutor::Skip();
    Clock::advance(0);
    press();
    EXPECT_FALSE(help);
}

TEST_F(BackKey, OnTheFieldClosesAHintAndThenLeavesAFinishedFight)
{
    enterFight(matchOf(fightersOfPower(500, 2), 1));
    // Lets the entry into the fight finish before the hint is opened over it.
    Clock::drain();
    BattleScene& scene = *findScreen<BattleScene>();
    QPointer<Screen> hint = GameWindow::Show<JueSeHint>(scene.fight().hero());
    // The hint takes this press and the fight beneath stays, as it is still there to be finished
    // below.
    press();
    EXPECT_FALSE(hint);

    scene.fight().finish(true);
    Clock::advance(0);
    ASSERT_TRUE(findScreen<BattleResult>());
    press();
    // Leaving the field takes some steps of the clock. The loop also ends when the clock runs dry,
    // so the check after it is what decides.
    while (findScreen<BattleScene>() && Clock::step()) {
    }
    EXPECT_FALSE(findScreen<BattleScene>());
}

} // namespace
} // namespace liunian
