/*
 * Settles what the end of a fight offers: help after a loss that was not itself a rematch, and the
 * way off the field.
 */
#include "screens/battle/BattleResult.h"

#include "battle/ScenesParam.h"
#include "screens/shell/LoadScene.h"
#include "shell/Ads.h"
#include "shell/DeveloperDoor.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

BattleResult::BattleResult(bool isWin, QString reason)
    : m_isWin(isWin), m_isDeath(!isWin && ScenesParam::IsDeadBattle()), m_reason(std::move(reason))
{
}

bool BattleResult::offersHelp() const
{
    return !m_isWin && !ScenesParam::battleParams()->isReBattle && Ads::HasGaoShou();
}

void BattleResult::exitBattle()
{
    // A second press while the window is closed or a load is covering the screen must not start
    // another load.
    if (isClosed() || LoadScene::isCovering())
        return;
    if (DeveloperDoor::isInside())
        DeveloperDoor::enter();
    else
        LoadScene::Load(Scene::MainScene, false);
}

void BattleResult::playAds()
{
    // The offer is checked again here, as it may have lapsed since the button was drawn.
    if (isClosed() || LoadScene::isCovering() || !offersHelp())
        return;
    Ads::SetCurrentAds(AdsType::高手);
    Ads::play();
    refresh();
}

} // namespace liunian
