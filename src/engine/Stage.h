// Everything on screen, from the bottom up: one scene, its modal windows, and the overlays that outlive scenes.
#pragma once

#include "engine/Registry.h"
#include "engine/ScreenStack.h"

namespace liunian {

class Stage : public QObject {
    Q_OBJECT
    Q_PROPERTY(liunian::ScreenStack* scenes READ scenes CONSTANT)
    Q_PROPERTY(liunian::ScreenStack* windows READ windows CONSTANT)
    Q_PROPERTY(liunian::ScreenStack* overlays READ overlays CONSTANT)

public:
    ScreenStack* scenes() { return &m_scenes; }
    ScreenStack* windows() { return &m_windows; }
    ScreenStack* overlays() { return &m_overlays; }

    // Changes the scene in the next frame, in this order: `sceneEnding`; the windows close, then the old scene; the new
    // scene is constructed and started; `sceneStarted`. Of several requests in one frame the last counts.
    void load(const QString& name);
    bool isChangingScene() const { return !m_nextScene.isEmpty(); }
    const QString& sceneName() const { return m_sceneName; }

    Q_INVOKABLE void pressBack();

signals:
    void sceneEnding();
    void sceneStarted();

private:
    void changeScene();

    ScreenStack m_overlays{this};
    ScreenStack m_scenes{this};
    ScreenStack m_windows{this};
    QString m_sceneName;
    QString m_nextScene;
};

Stage& stage();

// The one overlay of that class, opened at its first use.
template <class T>
T& overlay()
{
    T* open = findScreen<T>();
    return open ? *open : *stage().overlays()->open<T>();
}

// The scenes that can be loaded by name.
Registry<QString, Screen, Screen*>& sceneKinds();

// Defining one makes a scene loadable by name: `const SceneKind<MainScene> kind("MainScene");`
template <class T>
struct SceneKind {
    explicit SceneKind(const char* name)
    {
        registerKind(sceneKinds(), QString(name), []() -> Screen* { return new T; });
    }
};

} // namespace liunian
