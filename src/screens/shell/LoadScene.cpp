/*
 * Covers the screen while one scene gives way to another. Load() raises the cover, unless an
 * advert steps in, and starts a short wait before the stage is told to change. The stage's signals
 * then end the load and lower the cover. All callers share the one overlay, so its flags decide
 * whether a request is taken.
 */
#include "screens/shell/LoadScene.h"

#include "engine/Stage.h"
#include "frame/posts.h"
#include "life/hero.h"
#include "shell/Ads.h"
#include "shell/shell_screens.h"
#include "tables/schema/hero.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

QString captionFor(Scene scene)
{
    if (scene == Scene::BattleScene || scene == Scene::BigBattleScene)
        return "准备战场中...";
    // On the way out of a fight the caption depends on the scene being left; the ending also
    // matches BigBattleScene.
    return stage().sceneName().endsWith("BattleScene") ? "清理战场中..." : "进入江湖...";
}

} // namespace

LoadScene::LoadScene()
{
    // The new scene may already ask for the next one while it starts.
    connect(&stage(), &Stage::sceneEnding, this, [this] {
        Clock::cancelCallsOf(this);
        m_isLoading = false;
    });
    connect(&stage(), &Stage::sceneStarted, this, [this] {
        // sceneEnding has cleared the flag, so it is set here only if the new scene has already
        // asked for another load. The cover then stays up without a gap.
        m_isCovering = m_isLoading;
        refresh();
    });
}

void LoadScene::Load(Scene scene, bool hasAds)
{
    LoadScene& cover = overlay<LoadScene>();
    if (cover.m_isLoading)
        return;
    // When an advert is offered, this request ends here without loading.
    if (hasAds && Ads::ShowAds(scene)) {
        Ads::ShowDialogue(AdsType::真气);
        return;
    }
    // A cover already raised by showLoading() or by the load before is kept, with its figure.
    if (!cover.m_isCovering)
        showLoading(hero()->f_sex);
    cover.loadScene(scene);
}

void LoadScene::LoadAtOnce(Scene scene)
{
    stage().load(enumName(scene));
}

Task LoadScene::loadScene(Scene scene)
{
    m_isLoading = true;
    m_caption = captionFor(scene);
    SetProgress(0.9f);
    // Gives the cover time to be seen before the change of scene begins.
    co_await Wait{this, 0.3f};
    SetProgress(0.98f);
    LoadAtOnce(scene);
}

void LoadScene::showLoading(Sex sex)
{
    LoadScene& cover = overlay<LoadScene>();
    cover.m_isCovering = true;
    cover.m_isHeroine = sex == Sex::女;
    cover.m_caption = captionFor(Scene::MainScene);
    SetProgress(0);
}

void LoadScene::SetProgress(float percent)
{
    overlay<LoadScene>().m_progress = percent;
    overlay<LoadScene>().refresh();
}

bool LoadScene::isCovering()
{
    // The stage is asked too, because LoadAtOnce() changes the scene without raising the cover.
    return overlay<LoadScene>().m_isCovering || stage().isChangingScene();
}

namespace {

const Answer<posts::LoadScene> scenes([](Scene scene) { LoadScene::Load(scene); });
const Answer<posts::LoadSceneAtOnce> scenesAtOnce(LoadScene::LoadAtOnce);
const Answer<posts::LoadSceneWithoutAdvert> scenesWithoutAdvert([](Scene scene) { LoadScene::Load(scene, false); });
const Answer<posts::ShowLoadingCover> cover(LoadScene::showLoading);
const Answer<posts::SetLoadingProgress> progress(LoadScene::SetProgress);

} // namespace

} // namespace liunian
