/*
 * Works out which single layer of the game takes the player's taps, and which screens can be
 * reached along with it. Nothing is stored: the answer is derived from the open screens at each
 * call. The order of the tests in front is the order of the layers, since the first match hides
 * whatever lies below it.
 */
#include "bot/front.h"

#include "engine/Stage.h"
#include "screens/battle/BattleScene.h"
#include "screens/dialogue/DialogPage.h"
#include "screens/shell/LoadScene.h"
#include "screens/shell/MainScene.h"
#include "screens/shell/StartLayer.h"
#include "screens/shell/TutorOverlay.h"

namespace liunian::bot {
namespace {

// A screen counts as part of itself; running out of parents leaves null, which reads as false.
bool isPartOf(const QObject* part, const QObject* whole)
{
    while (part && part != whole)
        part = part->parent();
    return part;
}

bool isShownWith(const Screen& screen, const Front& ahead)
{
    // With a page in front the whole main scene is in reach, bars included. A cover has no screen,
    // so nothing is.
    return ahead.screen && isPartOf(&screen, ahead.kind == Front::Page ? findScreen<MainScene>() : ahead.screen);
}

} // namespace

Front front()
{
    if (LoadScene::isCovering() || stage().isChangingScene())
        return {};
    if (auto* tutor = findScreen<TutorOverlay>(); tutor && tutor->isShown())
        return {Front::Tutorial, tutor};
    if (auto* dialogue = findScreen<DialogPage>(); dialogue && dialogue->isShown())
        return {Front::Conversation, dialogue};
    if (Screen* window = stage().windows()->top())
        return {Front::Window, window};
    if (auto* fight = findScreen<BattleScene>())
        return {Front::Fight, fight};
    if (auto* title = findScreen<StartLayer>())
        return {Front::Title, title->pages()->top() ? title->pages()->top() : title};
    // While the year turns this falls through to the default Front, a Cover.
    if (auto* scene = findScreen<MainScene>(); scene && !findScreen<GameMiddle>()->isTurningYear())
        return {Front::Page, scene->pages()->top()};
    return {};
}

bool isWithinReach(const Screen& screen)
{
    return !screen.isClosed() && isShownWith(screen, front());
}

std::vector<Screen*> screensWithinReach()
{
    // Taken once, so that every screen is measured against the same front.
    const Front ahead = front();
    std::vector<Screen*> screens = Screen::openScreens();
    std::erase_if(screens, [&](const Screen* screen) { return !isShownWith(*screen, ahead); });
    return screens;
}

} // namespace liunian::bot
