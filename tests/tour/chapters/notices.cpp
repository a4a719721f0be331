// Result notices over the screens that they tell of. Every picture of the tour checks its notice against what the
// screen marks to keep clear (see Tour::shot); these are the places where a notice once covered what it reported or
// what came to be tapped after it, each drawn while the notice is up.
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/dungeons/GameFuBen.h"
#include "engine/Screen.h"
#include "frame/ApplicationLayer.h"
#include "frame/GameResult.h"
#include "life/hero.h"
#include "screens/encounters/LittleGameWindow.h"
#include "shell/Ads.h"
#include "shell/GamePage.h"
#include "shell/districts.h"
#include "staging/dungeons.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "tables/schema/affairs.h"
#include "tables/schema/sects.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

void post(std::initializer_list<const char*> lines)
{
    GameResult::Begin();
    for (const char* line : lines)
        GameResult::Append(line, ResultType::GOOD);
}

bool isOnPage()
{
    return !findScreen<LittleGameWindow>() && !fights::isPending() && !GameDialogue::isShowing() && dungeons::page();
}

void checkApart(Tour& tour, const QString& target, const QString& picture)
{
    if (tour.sees("toast") && tour.sees(target) && tour.rectOf("toast").intersects(tour.rectOf(target)))
        throw Tour::Lost{"the result notice covers " + target + " in " + picture};
}

// The year's gains over the hero page, whose figures they report, with the pill offered as it is once a video is
// ready: the sheet, the face and the pill stay in view.
const TourChapter heroPage("notices-hero", [](Tour& tour) {
    beginLife({.age = 15, .attributes = 250});
    Ads::ReturnInfo(VideoAnswer::loaded);
    GamePage::ShowZhuJue();
    tour.wait(0.5);
    if (!tour.sees("hero.pill"))
        throw Tour::Lost{"the hero page offers no pill with a video ready"};
    post({"你感到一股暖意自丹田而生", "臂力 +15", "侠义值 +15", "锻造等级 +1", "武学经验 +500"});
    tour.shot("notices-hero");
    checkApart(tour, "hero.attributes", "notices-hero");
    // A fight at the turn of the year, won, with its spoils: among the longest that come back to this page.
    tour.wait(4);
    post({"战胜了九曜会帮众", "武学经验 +76", "获得了「青铜长剑」", "刀剑精通 +3", "内功精通 +2", "名声 +1"});
    tour.shot("notices-hero-fight");
    checkApart(tour, "hero.attributes", "notices-hero-fight");
});

// The map's places are taps and their labels name where the notice's gains came from.
const TourChapter worldMap("notices-map", [](Tour& tour) {
    beginLife({.age = 20});
    GamePage::ShowDaDiTu();
    tour.wait(1);
    post({"武学经验 +63", "拳掌精通 +2", "内功精通 +1", "名声 +1"});
    tour.shot("notices-map");
});

// In the depot each room's way on appears under its newest lines a moment after the notice of what the room gave: the
// notice moves aside for it, or was placed clear of it.
const TourChapter depotRooms("notices-depot", [](Tour& tour) {
    beginLife({.age = 35, .rank = DiWei::掌门, .attributes = 400});
    GameAffair::begin(AffairType::东厂);
    GamePage::ShowDiQuByInfo(whereIs(dungeons::campLeader(AffairType::东厂)));
    tour.wait(1);
    tour.choose("率众踏平");
    tour.wait(1);
    int pictures = 0;
    for (int move = 0; move < 300 && GameFuBen::isRunning(); ++move) {
        if (!isOnPage()) {
            dungeons::step([](const QStringList& offered) {
                return offered.first().contains("为民除害") ? QString("为民除害") : QString();
            });
            tour.wait(0.3);
            continue;
        }
        hero()->f_xingdongli = 10;
        tour.tap(tour.sees("fuben.choice0") ? "fuben.choice0" : "fuben.next");
        if (!tour.sees("toast"))
            continue;
        // The log scrolls and the way on appears while the notice rises.
        tour.wait(0.6);
        if (!isOnPage())
            continue;
        const QString picture = "notices-depot-" + QString::number(++pictures);
        tour.shot(picture);
        for (const char* way : {"fuben.next", "fuben.choice0", "fuben.choice1"})
            checkApart(tour, way, picture);
    }
    if (pictures == 0)
        throw Tour::Lost{"no room of the depot told its results"};
});

} // namespace
} // namespace liunian
