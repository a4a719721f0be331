#include "shell/screens/MainScene.h"

#include "battle/battle_return.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "dialogue/screens/DialogPage.h"
#include "encounters/affairs/GameAffair.h"
#include "engine/ConversationRunner.h"
#include "frame/GameWindow.h"
#include "frame/sound.h"
#include "shell/GamePage.h"
#include "shell/GameTutor.h"
#include "shell/main_scene_entry.h"
#include "shell/screens/LoadScene.h"

namespace liunian {
namespace {

const SceneKind<MainScene> kind("MainScene");

} // namespace

MainScene::MainScene()
{
    connect(this, &Screen::closed, &m_pages, &ScreenStack::closeAll);

    // A window or a conversation may have changed anything that lies beneath it.
    const auto refreshIfUncovered = [this] {
        if (!GameWindow::isShowing() && !GameDialogue::isShowing() && !stage().isChangingScene())
            refresh();
    };
    connect(stage().windows(), &ScreenStack::countChanged, this, refreshIfUncovered);
    connect(&conversations(), &ConversationRunner::changed, this, refreshIfUncovered);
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
    if (Screen* page = m_pages.top())
        page->refresh();
}

void MainScene::back()
{
    // A window opened from a conversation stands over it, and the panel waits beneath.
    const auto* panel = findScreen<DialogPage>();
    const bool isTalking = GameDialogue::isShowing() && (!panel || panel->isShown());
    if (isTalking || m_middle->isTurningYear() || LoadScene::isCovering())
        return;
    // The topmost window goes first. A lesson keeps the key to itself, unless it waits for that very window to close.
    const bool isLessonAhead = GameTutor::isShowing() && GameTutor::awaitedControl() != "window.close";
    if (isLessonAhead)
        return;
    if (GameWindow::isShowing())
        GameWindow::Back();
    else if (!GameTutor::isShowing())
        GamePage::Back();
}

void MainScene::showPage(const std::function<Screen*()>& make)
{
    m_pages.closeAll();
    m_pages.push(make());
    m_top->refresh();
    m_middle->refresh();
}

} // namespace liunian
