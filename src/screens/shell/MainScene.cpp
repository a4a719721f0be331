/*
 * Holds the stack with the current page between two bars and keeps all three up to date. Starting
 * sets up quests and affairs, replays the pages, takes up what a battle left, and then checks for
 * a new game or the end of one. Later refreshes come when the last window or conversation over the
 * scene has gone.
 */
#include "screens/shell/MainScene.h"

#include "battle/battle_return.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "encounters/affairs/GameAffair.h"
#include "engine/ConversationRunner.h"
#include "frame/GameWindow.h"
#include "frame/sound.h"
#include "screens/shell/GameTutor.h"
#include "screens/shell/LoadScene.h"
#include "shell/GamePage.h"
#include "shell/main_scene_entry.h"
#include "shell/shell_screens.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Answers null while no main scene exists, whereas the request below needs one.
const Answer<posts::MainScenePages> pages([]() -> ScreenStack* {
    MainScene* scene = findScreen<MainScene>();
    return scene ? scene->pages() : nullptr;
});
const Answer<posts::ShowMainScenePage> shows([](const std::function<Screen*()>& make) {
    findScreen<MainScene>()->showPage(make);
});

const SceneKind<MainScene> kind("MainScene");

} // namespace

MainScene::MainScene()
{
    // The pages live in a stack of their own, so closing the scene has to close them as well.
    connect(this, &Screen::closed, &m_pages, &ScreenStack::closeAll);

    // A window or a conversation may have changed anything that lies beneath it.
    const auto refreshIfUncovered = [this] {
        if (!GameWindow::isShowing() && !GameDialogue::isShowing() && !stage().isChangingScene())
            refresh();
    };
    connect(stage().windows(), &ScreenStack::countChanged, this, refreshIfUncovered);
    connect(&conversations(), &ConversationRunner::changed, this, refreshIfUncovered);
    // Sent even while something covers the scene, as isInConversation has to change when a
    // conversation starts, not only when it ends.
    connect(&conversations(), &ConversationRunner::changed, this, &Screen::changed);
}

bool MainScene::isInConversation() const
{
    return GameDialogue::isShowing();
}

void MainScene::start()
{
    GameQuest::Init();
    GameAffair::Init();
    GamePage::replay();
    GameBattle::Start();
    checkNewGame();
    checkGameOver();
    Play(BGM::Main);
    refresh();
}

void MainScene::refresh()
{
    m_top->refresh();
    m_middle->refresh();
    // Before the first page is shown the stack is empty, and only the bars are refreshed.
    if (Screen* page = m_pages.top())
        page->refresh();
}

void MainScene::back()
{
    const bool isCovered = GameDialogue::isShowing() || GameWindow::isShowing() || GameTutor::isShowing() ||
                           m_middle->isTurningYear() || LoadScene::isCovering();
    // The key must not change the page beneath a window, a conversation, a tutorial, the turning
    // year or a loading cover.
    if (!isCovered)
        GamePage::Back();
}

void MainScene::showPage(const std::function<Screen*()>& make)
{
    m_pages.closeAll();
    m_pages.push(make());
    // The bars come after the push, so that they see the new page.
    m_top->refresh();
    m_middle->refresh();
}

} // namespace liunian
