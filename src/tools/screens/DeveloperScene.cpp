/*
 * Runs the developer menu and guards the tables around it. start() takes a snapshot of all tables
 * before any tool can open, and leave() loads the usual design content and restores that snapshot.
 * Since a spar ends the scene, start() may run several times in one visit; it then opens the page
 * the fight was started from.
 */
#include "tools/screens/DeveloperScene.h"

#include "battle/ScenesParam.h"
#include "engine/Stage.h"
#include "engine/service.h"
#include "shell/DeveloperDoor.h"
#include "tables/tables.h"
#include "tools/repair/DBTest.h"
#include "tools/screens/CharacterEditor.h"
#include "tools/screens/PassPage.h"
#include "tools/screens/PortraitComposer.h"
#include "tools/screens/PortraitEditor.h"
#include "tools/screens/WeaponTrial.h"
#include "tools/test_scenes.h"

namespace liunian {
namespace {

const SceneKind<DeveloperScene> kind(DeveloperDoor::sceneName);

// It outlives the scene, which ends whenever a spar begins.
struct TablesOnEntry {
    // Empty means that no visit is under way.
    QByteArray snapshot;
};

struct Tool {
    QString title;
    std::function<Screen*()> make;
};

// tools() and openTool() both build this list, so an index means the same in each: 0 to 3 are the
// editors, 4 the test scenes, 5 the first pass set. A page is made only when its `make` is called.
std::vector<Tool> allTools()
{
    std::vector<Tool> tools{{"人物编辑", [] { return new CharacterEditor; }},
                            {"头像编辑", [] { return new PortraitEditor; }},
                            {"头像组合", [] { return new PortraitComposer; }},
                            {"兵器比试", [] { return new WeaponTrial; }},
                            {testScenes().title, [] { return new PassPage(testScenes()); }}};
    // The reference stays valid after the loop because passSets() returns a static list.
    for (const PassSet& set : passSets())
        tools.push_back({set.title, [&set] { return new PassPage(set); }});
    return tools;
}

} // namespace

DeveloperScene::DeveloperScene()
{
    connect(this, &Screen::closed, &m_pages, &ScreenStack::closeAll);
}

void DeveloperScene::start()
{
    // On return from a fight the tables may already bear a tool's changes, so the first snapshot
    // must be kept.
    if (QByteArray& snapshot = service<TablesOnEntry>().snapshot; snapshot.isEmpty())
        snapshot = tableStore().snapshot(TableStore::Scope::AllTables);

    // Takes the result out as it reads it, so that a later start does not report the same fight
    // again.
    const auto spar = std::exchange(ScenesParam::battleInfo(), std::nullopt);
    if (TestLayer::isBackFromFight())
        m_pages.push(new PassPage(testScenes()));
    else if (spar)
        m_pages.open<WeaponTrial>();
    if (spar)
        logInfo(spar->isWin ? "左方胜" : "右方胜");
}

void DeveloperScene::back()
{
    if (Screen* tool = m_pages.top())
        tool->close();
    else if (DeveloperDoor::isInside())
        leave();
}

QStringList DeveloperScene::tools() const
{
    QStringList titles;
    for (const Tool& tool : allTools())
        titles << tool.title;
    return titles;
}

void DeveloperScene::openTool(int index)
{
    if (const auto tools = allTools(); isIndexOf(index, tools) && !m_pages.top() && DeveloperDoor::isInside())
        m_pages.push(tools[index].make());
}

void DeveloperScene::leave()
{
    // A repair may have replaced the design content itself.
    Status status = DBTest::loadDesign(designDataPath());
    if (status)
        status = tableStore().restore(service<TablesOnEntry>().snapshot);
    // On failure the snapshot is kept and the developer stays inside, so leaving can be tried
    // again.
    if (!status) {
        logError(status.message());
        return;
    }
    // Lets the next visit take a snapshot of its own.
    service<TablesOnEntry>().snapshot.clear();
    DeveloperDoor::leave();
}

} // namespace liunian
