// The rooms that a band or a sect keeps for itself, each talked in on a ground of its kind, a wood where a talk
// stands on the path and a fight on the clearing, and the road to the ghost town.
#include "battle/GameBattle.h"
#include "dialogue/GameDialogue.h"
#include "encounters/events/GameEvent.h"
#include "life/hero.h"
#include "screens/shell/DiQuPage.h"
#include "shell/GamePage.h"
#include "shell/districts.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

const TourChapter rooms("grounds-rooms", [](Tour& tour) {
    beginLife({.age = 25});
    const struct {
        DiDian place;
        const char* district;
        const char* ground;
    } visits[] = {
        {DiDian::饮马川, "gbzd_zst", "bandit"},
        {DiDian::饮马川, "gbzd_yst", "granary"},
        {DiDian::百花谷, "mj_djt", "flower"},
        {DiDian::鸣沙山, "gmd_lcd", "cult"},
        {DiDian::成都, "dl_zhg", "den"},
        {DiDian::鸣沙山, "gmd_bsht", "bloodpool"},
        {DiDian::京师, "ly_jqg", "forest"},
        {DiDian::饮马川, "gbzd_xsl", "forest_apricot"},
        {DiDian::普陀山, "sss_ml", "forest_bamboo"},
        {DiDian::百花谷, "mj_wdl", "forest_bare"},
        {DiDian::三清山, "wds_jjc", "terrace"},
        {DiDian::三清山, "wds_ywc", "drill_terrace"},
        {DiDian::普陀山, "sss_dxbd", "temple"},
        {DiDian::三清山, "wds_zxdd", "shrine"},
        {DiDian::扬州, "gs_cfbj", "agency"},
        {DiDian::酆都, "hmy_cdd", "ghost"},
        {DiDian::蓬莱仙境, "thd_mj", "tower"},
    };
    for (const auto& [place, district, ground] : visits) {
        if (GameDialogue::isShowing())
            GameDialogue::stop();
        const Rows<M_Npc> people = presentIn(district);
        if (people.empty())
            throw Tour::Lost{QString("nobody stands in ") + district};
        GamePage::ShowDiQu(place);
        tour.wait(1);
        tour.tap(QString("region.district.") + district);
        GameDialogue::TalkTo(people.front());
        tour.wait(1);
        const auto* page = findScreen<DiQuPage>();
        if (!page || page->scenery() != QString("Scenery/ground/") + ground)
            throw Tour::Lost{QString("the district ") + district + " talks on " + (page ? page->scenery() : "nothing")};
        tour.shot(QString("grounds-") + district);
    }
    GameDialogue::stop();
    GameBattle::QieCuo(presentIn("ly_jqg").front());
    tour.wait(1.5);
    tour.shot("grounds-forest-fight");
});

// 酆都's gate and road, a talk on the road and a fight where it is trodden wide; a chapter each, as a fight holds the
// screen to its end.
void walkGhostRoad(Tour& tour, const char* district)
{
    beginLife({.age = 25});
    const Rows<M_Npc> people = presentIn(district);
    if (people.empty())
        throw Tour::Lost{QString("nobody stands in ") + district};
    GamePage::ShowDiQu(DiDian::酆都);
    tour.wait(1);
    tour.tap(QString("region.district.") + district);
    GameDialogue::TalkTo(people.front());
    tour.wait(1);
    const auto* page = findScreen<DiQuPage>();
    if (!page || page->scenery() != "Scenery/ground/ghost_road")
        throw Tour::Lost{QString("the district ") + district + " talks on " + (page ? page->scenery() : "nothing")};
    tour.shot(QString("grounds-") + district);
    GameDialogue::stop();
    GameBattle::QieCuo(people.front());
    tour.wait(1.5);
    tour.shot(QString("grounds-") + district + "-fight");
}

const TourChapter ghostGate("grounds-ghost-gate", [](Tour& tour) { walkGhostRoad(tour, "hmy_sm"); });
const TourChapter ghostRoad("grounds-ghost-road", [](Tour& tour) { walkGhostRoad(tour, "hmy_sy"); });

// A wayside event, on the road rather than on a fight's clearing.
const TourChapter roads("grounds-road", [](Tour& tour) {
    beginLife({.age = 25});
    hero()->f_xiayi = 60;
    GameEvent::begin(Events::求助);
    tour.listen();
    tour.shot("grounds-roadside");
});

} // namespace
} // namespace liunian
