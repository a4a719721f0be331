/*
 * Changes scenes by name and passes on the back key. load() only records the name and schedules
 * changeScene(), and until that takes the name up, pressBack() does nothing.
 */
#include "engine/Stage.h"

#include "engine/Clock.h"
#include "engine/log.h"
#include "engine/service.h"

namespace liunian {
Registry<QString, Screen, Screen*>& sceneKinds()
{
    static Registry<QString, Screen, Screen*> kinds("scene", [](const QString& name) { return name; });
    return kinds;
}

Stage& stage()
{
    return service<Stage>();
}

void Stage::load(const QString& name)
{
    if (!sceneKinds().contains(name)) {
        logError("No scene is named " + name);
        return;
    }
    // Only a request that finds no name waiting schedules a change: loading A and then B in one
    // frame runs changeScene() once, with B.
    if (std::exchange(m_nextScene, name).isEmpty())
        scheduleOnce(this, 0, [this] { changeScene(); });
}

void Stage::changeScene()
{
    emit sceneEnding();
    m_windows.closeAll();
    m_scenes.closeAll();
    // Emptied before the new scene is made, so a load() from its constructor or start() schedules
    // another change.
    m_sceneName = std::exchange(m_nextScene, {});
    sceneKinds().meet(m_sceneName);
    m_scenes.push(sceneKinds().make(m_sceneName));
    emit sceneStarted();
}

void Stage::pressBack()
{
    if (isChangingScene())
        return;
    // An overlay that holds the key takes it itself, but only alone: a conversation under a lesson is not answered.
    QList<Screen*> holding;
    std::ranges::copy_if(m_overlays.screens(), std::back_inserter(holding), &Screen::holdsBack);
    if (holding.size() == 1)
        holding.front()->back();
    if (!holding.isEmpty())
        return;
    if (Screen* window = m_windows.top())
        window->back();
    else if (Screen* scene = m_scenes.top())
        scene->back();
}

} // namespace liunian
