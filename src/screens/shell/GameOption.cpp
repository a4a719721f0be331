/*
 * Shows the settings as labels, switches them, and leads out of the current life. Music and sound
 * are stored under keys of their own through flip(), while the two reminders are fields of the
 * option row and are written by DB::Save(). Each switch ends in refresh(), which makes the view
 * read the labels again.
 */
#include "screens/shell/GameOption.h"

#include "dialogue/GameDialogue.h"
#include "engine/handlers.h"
#include "frame/GameWindow.h"
#include "frame/sound.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "screens/shell/CommonWindow.h"
#include "screens/shell/launch.h"
#include "shell/debug_kit.h"
#include "shell/settlement.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// The colour is part of the text, so whatever shows the label has to understand the tag.
QString GetBoolChn(bool isOn)
{
    return isOn ? "<color=#578454>开</color>" : "<color=#A0373A>关</color>";
}

// Returns the new state.
bool flip(DBKey setting)
{
    const bool isOn = !DB::LoadKeyToBool(setting);
    DB::SaveKey(setting, isOn);
    return isOn;
}

// The year's warning names this panel and opens it: its reminders are switched here, by their labels, and never by
// an answer to the warning itself.
const Handlers handlers{{"ShowGameOption", [] {
                             // The panel is called up from within a conversation, which is ended
                             // before the window opens.
                             GameDialogue::stop();
                             GameWindow::Show<GameOption>();
                         }}};

} // namespace

QString GameOption::bgmText() const
{
    return "音乐：" + GetBoolChn(DB::LoadKeyToBool(DBKey::BGM));
}

QString GameOption::seText() const
{
    return "音效：" + GetBoolChn(DB::LoadKeyToBool(DBKey::SE));
}

QString GameOption::menpaiText() const
{
    return "门派任务提醒：" + GetBoolChn(option()->f_alert_menpai);
}

QString GameOption::xingdongliText() const
{
    return "行动力提醒：" + GetBoolChn(option()->f_alert_xingdongli);
}

void GameOption::bgmClick()
{
    // The new state is already stored when the music starts or stops, and the label is read from
    // the same key afterwards.
    if (flip(DBKey::BGM))
        Play(BGM::Main);
    else
        GameBGM::Stop();
    refresh();
}

void GameOption::seClick()
{
    flip(DBKey::SE);
    refresh();
}

void GameOption::AmenpaiClick()
{
    switchReminder(option()->f_alert_menpai);
}

void GameOption::AxingdongliClick()
{
    switchReminder(option()->f_alert_xingdongli);
}

// The reference leads into the option row itself, so flipping it changes the setting that
// DB::Save() then writes. A copy passed in its place would change nothing.
void GameOption::switchReminder(bool& isOn)
{
    if (isClosed())
        return;
    isOn = !isOn;
    DB::Save();
    refresh();
}

void GameOption::newGameClick()
{
    if (isClosed())
        return;
    // Closed first, so that the conversation does not start beneath this window.
    close();
    GameDialogue::StartConversation(nullptr, {"NewGame"});
}

// Serves both ways out; the flag says whether the save list is wanted. A closed window stops here
// before saving again. Both save calls must succeed, in this order, or the window stays open and
// the life goes on.
void GameOption::leave(bool toSaveList)
{
    // The player has been told of a failed save, and may put it right before anything is lost.
    if (isClosed() || !DB::Save() || !DB::finishSaving())
        return;
    close();
    // The mode is read while the life is still loaded, as arguments are evaluated before the call.
    leaveLife(ScenesParam::StartInfo(toSaveList, isNormalMode()));
}

void GameOption::SiYin()
{
    GameWindow::Show<CommonWindow>("隐私说明",
                                   "《流年》不联网，也不需要账号。\n\n"
                                   "存档、设置和运行日志只保存在这台设备的游戏数据文件夹里，不会发往任何地方。"
                                   "删除那个文件夹，即可清除全部记录。\n\n"
                                   "游戏中的“视频”是本地播放的一小段过场，不含广告，也不收集任何信息。");
}

void GameOption::XieYi()
{
    GameWindow::Show<CommonWindow>("用户协议", "《流年》是一款单机游戏，人物与故事均属虚构。\n\n"
                                               "游戏内的银两、真元和物品没有现实价值，也无须付费。\n\n"
                                               "进度会随时自动保存。一世终了或删除存档之后，那一世便无法找回。\n\n"
                                               "江湖路远，也请适时歇息。");
}

bool GameOption::isDebug() const
{
    return DebugKit::isOffered();
}

void GameOption::resetXingdongli()
{
    DebugKit::resetXingdongli();
}

void GameOption::zhandoutest()
{
    DebugKit::zhandoutest();
}

void GameOption::testAds()
{
    DebugKit::testAds();
}

void GameOption::testReg()
{
    DebugKit::testReg();
}

void GameOption::testLogin()
{
    DebugKit::testLogin();
}

void GameOption::olderLine()
{
    // Tested here as well, because the window closes before the kit is called: where the kit is
    // not offered, it would close for nothing.
    if (isClosed() || !DebugKit::isOffered())
        return;
    close();
    DebugKit::olderLine();
}

} // namespace liunian
