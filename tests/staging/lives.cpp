/*
 * Runs the launch sequence in the test process and brings a hero into the main scene, who is
 * either newly made and then overwritten with the wanted figures, or saved and loaded again from
 * the first slot. Both ways launch first, fill the slot's data next and enter the scene last.
 */
#include "staging/lives.h"

#include "engine/Clock.h"
#include "engine/log.h"
#include "engine/service.h"
#include "frame/ApplicationLayer.h"
#include "life/GongLi.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "screens/shell/LoadScene.h"
#include "screens/shell/launch.h"
#include "shell/Ads.h"
#include "shell/new_life.h"
#include "tables/schema/hero.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

int firstSlot()
{
    return M_CunDangs::GetEntity(0)->f_slotid;
}

void launch(bool hasAdverts)
{
    launchGame();
    // Adverts are switched off by taking the application layer away once the game is launched.
    if (!hasAdverts)
        setApplicationLayer(nullptr);
    Clock::advance(0);
}

void enterMainScene()
{
    LoadScene::LoadAtOnce(Scene::MainScene);
    Clock::advance(0);
}

} // namespace

void beginLife(const LifeSetup& setup)
{
    launch(setup.hasAdverts);
    prepareSlot(firstSlot());
    setUpNewLife({"沈听澜", Sex::男, Difficult::普通, {}});

    const Row<M_ZhuJue> zhuJue = hero();
    zhuJue->f_old = setup.age;
    zhuJue->f_menpai = setup.sect;
    zhuJue->f_diwei = setup.rank;
    zhuJue->f_lvli = zhuJue->f_gengu = zhuJue->f_tipo = zhuJue->f_shenfa = setup.attributes;
    zhuJue->f_gold = setup.gold;
    zhuJue->f_xingdongli = zhuJue->f_maxxingdongli = 6;
    M_Area::ForEachEntity([](M_Area& area) { area.f_islock = false; });
    // Power is counted after the attributes are overwritten, so that it belongs to the new
    // figures.
    GongLi::Count(zhuJue);
    enterMainScene();
}

void quitAndContinue()
{
    DB::Save();
    // Read before the reset, so that the second launch gets the same choice.
    const bool hadAdverts = Ads::OK();
    resetServices();
    launch(hadAdverts);
    if (!DB::Load(firstSlot()))
        logError("The life cannot be continued");
    enterMainScene();
}

} // namespace liunian
