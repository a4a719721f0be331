/*
 * Walks through the activity pages by tapping and takes a picture at each stop. The order matters:
 * a tap on something not on screen throws Tour::Lost, so each page must be closed before the next
 * target can be reached.
 */
#include "life/hero.h"
#include "staging/lives.h"
#include "tables/schema/hero.h"
#include "tables/schema/sects.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

const TourChapter activities("activities", [](Tour& tour) {
    const auto visit = [&tour](const QString& activity, const QString& picture) {
        tour.tap("activity." + activity);
        tour.shot("activities-" + picture);
    };
    beginLife({.rank = DiWei::掌门});
    hero()->f_xiuxingqty = 2;
    tour.tap("hero.activity");
    tour.shot("activities");
    tour.tap("activity.练功");
    visit("根骨", "training");
    tour.tap("middle.back");
    tour.tap("activity.修行");
    visit("瀑布", "cultivation");
    tour.tap("middle.back");
    tour.wait(5);
    visit("生产", "crafts");
    tour.tap("middle.back");
    // 采药 is reached from within 采集, so two layers are closed afterwards: the window, then the
    // page.
    visit("采集", "gathering");
    visit("采药", "herbs");
    tour.tap("window.close");
    tour.tap("middle.back");
    visit("买卖", "shops");
    tour.tap("window.close");
    visit("比武", "sects");
    tour.tap("window.close");
    tour.tap("activity.侠客");
    tour.type("finder.search", "柳");
    tour.shot("activities-finder");
    tour.tap("activity.柳栖烟");
    tour.shot("activities-found");
});

} // namespace
} // namespace liunian
