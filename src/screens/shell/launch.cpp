#include "screens/shell/launch.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/events/GameEvent.h"
#include "engine/ConversationRunner.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/rich_text.h"
#include "frame/DS.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "persistence/DB.h"
#include "screens/dialogue/DialogPage.h"
#include "screens/shell/CommonWindow.h"
#include "screens/shell/LoadScene.h"
#include "screens/shell/OutLog.h"
#include "shell/DesktopLayer.h"
#include "shell/GamePage.h"
#include "tables/schema/vocabulary.h"
#include "tables/tables.h"

#include <QCoreApplication>
#include <future>

namespace liunian {
namespace {

Screen* tellFault(const QString& title, const Status& fault)
{
    logError(fault.message());
    return GameWindow::Show<CommonWindow>(title, "请重新安装游戏；存档不受影响。\n\n" + literal(fault.message()));
}

// In the next frame, or the result line of the very action that failed to save would take its place.
void tellSaveProblem(const QString& message)
{
    scheduleOnce(&stage(), 0, [message] { GameResult::Post(message, ResultType::BAD); });
}

std::future<Status>& designDataAhead()
{
    static std::future<Status> reading;
    return reading;
}

} // namespace

void readDesignDataAhead()
{
    overlay<OutLog>();
    tableStore(); // Made here, so that the other thread only fills it.
    // Each table's rows are read when first used: most wait for the first frame, and readDesignDataBehind().
    designDataAhead() =
        std::async(std::launch::async, [] { return loadDesignData(TableStore::DesignReading::WhenFirstUsed); });
}

void readDesignDataBehind()
{
    tableStore().readDesignBehind();
}

void launchGame()
{
    launchTitle();
    readConversations();
}

void launchTitle()
{
    overlay<OutLog>();
    const Status design = designDataAhead().valid() ? designDataAhead().get() : loadDesignData();
    if (!design) {
        // Nothing lies behind that window.
        QObject::connect(tellFault("无法读取游戏数据", design), &Screen::closed, &QCoreApplication::quit);
        return;
    }
    DB::setProblemListener(tellSaveProblem);
    overlay<DialogPage>();
    overlay<LoadScene>();
    setApplicationLayer(std::make_unique<DesktopLayer>());
    DS::registerRun();
    LoadScene::LoadAtOnce(Scene::StartScene);
}

void readConversations()
{
    if (const Status scripts = conversations().load(sharePath("conversations")); !scripts)
        scheduleOnce(&stage(), 0, [scripts] { tellFault("部分对话无法读取", scripts); });
}

} // namespace liunian
