/*
 * Registers four chapters that drive the shell screens by the names of their controls and take
 * shots along the way: a hero created and deleted from the title page, a life's end and
 * settlement, the meridian pages, and the offers that interrupt play. Later steps lean on earlier
 * ones in the same chapter. Where a page would take long play to reach, its data is set first and
 * the page is then called up directly.
 */
#include "engine/log.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "screens/shell/ChuangJianPage.h"
#include "screens/shell/GameMiddle.h"
#include "screens/shell/GameOverWindow.h"
#include "screens/shell/LoadScene.h"
#include "screens/shell/OutLog.h"
#include "screens/shell/TongGuanWindow.h"
#include "screens/shell/launch.h"
#include "shell/Ads.h"
#include "shell/meridians.h"
#include "shell/settlement.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "tables/schema/hero.h"
#include "tables/schema/progression.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

const TourChapter title("title", [](Tour& tour) {
    launchGame();
    tour.wait(1);
    tour.shot("title");
    tour.tap("踏入江湖");
    tour.shot("title-modes");
    tour.tap("人生剧");
    tour.tap("slot0");
    tour.tap("少侠");
    tour.shot("title-creation-hero");
    tour.tap("女侠");
    tour.tap("随机容貌");
    tour.tap("creation.next0");
    // The field stops at the longest name that is accepted.
    tour.type("creation.name", "沈听澜沈听澜沈听");
    // Eight characters were typed and six must be left; each of them is one UTF-16 unit, so size()
    // counts them truly. A missing page throws as well, so the check cannot pass on the wrong
    // screen.
    if (const auto* page = findScreen<ChuangJianPage>(); !page || page->property("name").toString().size() != 6)
        throw Tour::Lost{"the name field takes more than a name may have"};
    tour.type("creation.name", "沈听澜");
    tour.shot("title-creation-heroine");
    tour.tap("就是此人");
    tour.tap("困难");
    tour.shot("title-difficulty");
    tour.tap("普通");
    tour.tap("开始此生");
    tour.wait(1);
    tour.shot("title-first-words");

    // The life is left so that its slot can be reached from the title: slot.delete0 below is the
    // slot0 chosen in the creation above.
    leaveLife(ScenesParam::StartInfo(true, true));
    tour.wait(1);
    tour.shot("title-slots");
    tour.pressEscape();
    tour.shot("title-heroine");
    tour.tap("踏入江湖");
    tour.tap("人生剧");
    tour.tap("slot.delete0");
    tour.shot("title-delete");
    tour.tap("结算并删除");
    tour.tap("再入轮回");

    // Called up by hand and set to 0.6, so the shot need not catch a real load half way.
    LoadScene::showLoading(Sex::男);
    LoadScene::SetProgress(0.6f);
    tour.shot("title-loading");
});

const TourChapter ending("ending", [](Tour& tour) {
    beginLife({.age = 72, .rank = DiWei::长老, .hasAdverts = true});
    hero()->f_gongli = 61'000;
    GameWindow::Show<GameOverWindow>(false);
    tour.wait(9);
    tour.shot("ending-epitaph");
    tour.tap("结算此生");
    tour.wait(5);
    tour.shot("ending-settlement");
    tour.tap("双倍真元");
    tour.wait(2);
    tour.shot("ending-interlude");
    tour.wait(3);
    tour.tap("再入轮回");
    tour.wait(5);

    tour.tap("经脉");
    // Three points are opened in turn and the fourth is only selected, so the picture holds both
    // sorts.
    for (const char* acupoint : {"acupoint0", "acupoint1", "acupoint2"}) {
        tour.tap(acupoint);
        tour.tap("meridian.open");
    }
    tour.tap("acupoint3");
    tour.shot("ending-meridian");
    tour.tap("返回");
    tour.tap("踏入江湖");
    tour.tap("侠客传");
    tour.tap("slot0");
    tour.shot("ending-roster");
    tour.tap("scenario0");
    tour.tap("踏入江湖");
    tour.wait(1);
    tour.shot("ending-scenario-opening");
    talk::leave();
    tour.wait(1);
    tour.tap("window.close");
    tour.shot("ending-scenario-hero");
    hero()->f_gongli = 27'000;
    GameWindow::Show<TongGuanWindow>();
    tour.shot("ending-scenario-clear");
});

const TourChapter meridians("meridians", [](Tour& tour) {
    launchGame();
    QStringList opened;
    // Points of other meridians go in whole, but of 带脉 only those with an index below 8: index 7
    // is opened, index 8 is not.
    M_JingMai::ForEachEntity([&](const M_JingMai& acupoint) {
        if (acupoint.f_jingmai != JingMai::带脉 || acupoint.f_index < 8)
            opened << acupoint.f_name;
    });
    // Saved before 经脉 is tapped, so the page opens on these points.
    DB::SaveKey(DBKey::经脉, opened);
    DB::SaveKey(DBKey::难度, 2);
    tour.wait(1);
    tour.tap("经脉");
    tour.shot("meridians-dai");
    tour.tap("冲脉");
    tour.shot("meridians-chong");
    tour.tap("督脉");
    tour.shot("meridians-du");
    tour.tap("任脉");
    tour.shot("meridians-ren");
});

const TourChapter offers("offers", [](Tour& tour) {
    beginLife({.age = 25, .hasAdverts = true});
    Ads::ShowDialogue(AdsType::银两);
    tour.listen();
    tour.shot("offers-gold");
    tour.choose("观看");
    tour.tap("不看了");
    tour.wait(5);
    findScreen<GameMiddle>()->CheckMiLing();
    tour.shot("offers-review-button");
    tour.tap("middle.review");
    tour.shot("offers-review");
    tour.tap("改日再说");
    // Handing the line straight to the log window fills its list without a script having to fail.
    overlay<OutLog>().HandleLog(LogLevel::Error, "conversations/shell/common.lua:3: attempt to call a nil value");
    tour.shot("offers-error-list");
    tour.tap("log.close");
});

} // namespace
} // namespace liunian
