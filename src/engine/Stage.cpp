#include "engine/Stage.h"

#include "engine/Clock.h"
#include "engine/log.h"
#include "engine/service.h"

namespace liunian {
namespace {

QHash<QString, Stage::SceneFactory>& sceneFactories()
{
    static QHash<QString, Stage::SceneFactory> factories;
    return factories;
}

} // namespace

void detail::registerScene(const char* name, Stage::SceneFactory factory)
{
    sceneFactories().insert(name, factory);
}

Stage& stage()
{
    return service<Stage>();
}

void Stage::load(const QString& name)
{
    if (!sceneFactories().contains(name)) {
        logError("No scene is named " + name);
        return;
    }
    if (std::exchange(m_nextScene, name).isEmpty())
        scheduleOnce(this, 0, [this] { changeScene(); });
}

void Stage::changeScene()
{
    emit sceneEnding();
    m_windows.closeAll();
    m_scenes.closeAll();
    m_sceneName = std::exchange(m_nextScene, {});
    m_scenes.push(sceneFactories().value(m_sceneName)());
    emit sceneStarted();
}

void Stage::pressBack()
{
    if (Screen* scene = m_scenes.top(); scene && !isChangingScene())
        scene->back();
}

} // namespace liunian
