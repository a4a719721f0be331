/*
 * Runs the start scene. On entry it loads the saves and turns what an earlier scene left in
 * ScenesParam into a result line or a page. The pages share one stack, m_pages, which show()
 * empties before it opens another, and the title's buttons do nothing while a page is up.
 * refresh() reads the meridians and the newest save before it tells the view.
 */
#include "screens/shell/StartLayer.h"

#include "battle/ScenesParam.h"
#include "frame/DS.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "frame/sound.h"
#include "persistence/DB.h"
#include "persistence/Version.h"
#include "screens/shell/CunDangWindow.h"
#include "screens/shell/JiangMaiPage.h"
#include "screens/shell/MoShiPage.h"
#include "shell/DeveloperDoor.h"
#include "shell/meridians.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

const SceneKind<StartLayer> kind("StartScene");

} // namespace

StartLayer::StartLayer()
{
    connect(this, &Screen::closed, &m_pages, &ScreenStack::closeAll);
}

void StartLayer::start()
{
    Version::Check();
    DB::LoadCunDang();
    // Taken out as it is read, so that the next visit does not announce the same gain again.
    if (const auto info = std::exchange(ScenesParam::startInfo(), std::nullopt)) {
        // A gain goes first: with 50, the line reads "真元 +50" and isQieHuan is not looked at.
        if (info->zhenyuan > 0)
            GameResult::Post("真元 +" + QString::number(info->zhenyuan), ResultType::GOOD);
        else if (info->isQieHuan)
            show<CunDangWindow>(info->isNormalMode);
    }
    Play(BGM::Main);
    refresh();
}

void StartLayer::refresh()
{
    Meridians::load();
    m_canOpenAcupoint = Meridians::canOpenAny();
    // A null row and a life no longer played both leave the name empty.
    const Row<M_CunDangs> newest = M_CunDangs::GetEntity(DB::LoadKeyToString(DBKey::NewestCunDang));
    m_newestSex = newest && newest->f_isplaying ? enumName(newest->f_sex) : QString();
    Screen::refresh();
}

void StartLayer::back()
{
    // While a GameWindow is showing, the page beneath it must not react.
    if (m_pages.top() && !GameWindow::isShowing())
        m_pages.top()->back();
}

void StartLayer::closeWindow()
{
    if (StartLayer* layer = findScreen<StartLayer>()) {
        layer->m_pages.closeAll();
        layer->refresh();
    }
}

QString StartLayer::version() const
{
    return "Version " + Version::Code();
}

bool StartLayer::hasDeveloperScenes() const
{
    return DeveloperDoor::isUnlocked();
}

void StartLayer::startGame()
{
    // Otherwise show() would replace the open page, and a second tap would set the event again.
    if (m_pages.top())
        return;
    show<MoShiPage>();
    DS::setEvent(DS_Event::kaishiyouxi);
}

void StartLayer::showJingMai()
{
    if (!m_pages.top())
        show<JiangMaiPage>();
}

void StartLayer::showDeveloperScenes()
{
    if (!m_pages.top())
        DeveloperDoor::enter();
}

} // namespace liunian
