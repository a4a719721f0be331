// Changes the scene behind a cover with a progress bar. While the cover is up nothing can be tapped.
#pragma once

#include "engine/Clock.h"
#include "engine/Screen.h"
#include "tables/schema/names.h"

namespace liunian {

class LoadScene : public Screen {
    Q_OBJECT
    Q_PROPERTY(bool isCovering MEMBER m_isCovering NOTIFY changed)
    Q_PROPERTY(float progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(QString caption MEMBER m_caption NOTIFY changed)
    Q_PROPERTY(bool isHeroine MEMBER m_isHeroine NOTIFY changed)
    // Until the cover is up, its view waits for the first frame.
    Q_PROPERTY(bool isShown MEMBER m_isCovering NOTIFY changed)

public:
    LoadScene();

    // Ignored while a load is under way. With `hasAds`, a fight may first offer the advert for inner energy, whose
    // every outcome then loads the fight.
    static void Load(Scene scene, bool hasAds = true);
    // Without the cover, in the next frame.
    static void LoadAtOnce(Scene scene);

    // Puts the cover up ahead of slow work that ends in Load().
    static void showLoading(Sex sex);
    // A fraction of 1.
    static void SetProgress(float percent);

    static bool isCovering();
    bool holdsBack() const override { return m_isCovering; }

private:
    Task loadScene(Scene scene);

    bool m_isLoading = false;
    bool m_isCovering = false;
    bool m_isHeroine = false;
    float m_progress = 0;
    QString m_caption;
};

} // namespace liunian
