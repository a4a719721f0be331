/*
 * Visits the world map, the companions' pages and the chronicle by tapping through them as a
 * player would, with a picture at each stop. The state to be shown is written into the tables or
 * made by the quest and affair calls, and the pages are then opened or refreshed. Each chapter
 * stages its own life, so none depends on another.
 */
#include "tables/schema/world.h"
#include "dialogue/GameQuest.h"
#include "encounters/affairs/GameAffair.h"
#include "frame/notice.h"
#include "life/hero.h"
#include "quests/commissions/escort_ride.h"
#include "screens/shell/JiangHuPage.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

const TourChapter world("world", [](Tour& tour) {
    beginLife();
    M_Area::GetEntity("gs_yzw")->f_islock = true;
    tour.tap("hero.world");
    tour.shot("world-map");
    // Taps 50 to the left of 普陀山 and 280 below its centre, beside the place and not on it.
    tour.tapAt(tour.centreOf("world.普陀山") + QPointF(-50, 280));
    tour.shot("world-ripple");
    tour.tap("world.京师");
    tour.shot("world-region");
    tour.tap("region.district.ly_wg");
    tour.shot("world-district");
    tour.tap("middle.back");

    // As the escort quest sends the cart out, and later hears that the way is clear again.
    setOutOnEscort(DiDian::酆都, "hmy_sm", {});
    // The escort calls are made behind the interface's back, so the change is announced after each
    // of them.
    HeroChanged();
    tour.tap("middle.back");
    tour.pressEscape();
    // The point itself is not used; the call looks the marker up before the picture is taken.
    tour.centreOf("world.marker");
    tour.shot("world-escort");
    tour.wait(1);
    rideOnFromAmbush();
    HeroChanged();
    tour.wait(1);
    tour.shot("world-escort-arrived");
    tour.tap("middle.back");

    tour.tap("world.扬州");
    tour.tap("region.district.gs_cj");
    tour.tap("region.district.gs_yzw");
    tour.shot("world-crowd");
    tour.tap("region.npc.柳三娘");
    tour.shot("world-talk");
});

// Shows the page without companions first, then fills the party by hand and goes through one
// companion's tabs.
const TourChapter companions("companions", [](Tour& tour) {
    beginLife();
    tour.tap("hero.team");
    tour.shot("companions-none");
    int intimacy = 30;
    for (const char* key : {"谷虚", "柳栖烟", "唐小雀", "熊镇岳", "白采蘋"}) {
        M_Npc::GetEntity(key)->f_isteammate = true;
        // std::exchange hands out the old value and stores the next, so the five get 30, 103, 176,
        // 249 and 322, and the cards show different degrees of intimacy.
        M_Npc::GetEntity(key)->f_qinmidu = std::exchange(intimacy, intimacy + 73);
    }
    tour.tap("help");
    tour.shot("companions-help");
    tour.tap("window.close");
    tour.shot("companions");

    tour.tap("team.card1");
    tour.listen();
    tour.tap("详情");
    tour.shot("companions-figures");
    tour.tap("character.tab1");
    tour.shot("companions-arts");
    tour.tap("character.tab2");
    tour.shot("companions-items");
});

const TourChapter chronicle("chronicle", [](Tour& tour) {
    beginLife({.age = 25});
    tour.tap("传闻");
    tour.shot("chronicle-calm");
    // The quest and the affair are made while the window is still open on its calm state. It is
    // closed and opened anew below, so that the next pictures are of a window built after both
    // exist.
    GameQuest::CreateQuest({QuestType::门派_打杂, heroSteward()});
    GameAffair::RandomAffair();
    tour.tap("window.close");
    tour.tap("middle.chronicle");
    tour.shot("chronicle-quests");
    tour.tap("chronicle.tab1");
    tour.shot("chronicle-rumours");
});

} // namespace
} // namespace liunian
