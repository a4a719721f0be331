#include "staging/story.h"

#include "life/hero.h"
#include "staging/fights.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

const TourChapter firstChapter("story-first", [](Tour& tour) {
    story::beginAtChapter(MenPai::少林寺, 1);
    tour.wait(2);
    tour.shot("story-opening");
    tour.listen();
    tour.shot("story-stranger");
    tour.choose("替他付了");
    tour.listen();
    tour.shot("story-deadly-fight");
    tour.choose("左边那个归我");
    tour.wait(3);
    tour.shot("story-ruffians");
    fights::win();
    tour.listen();
    tour.shot("story-challenge");
});

const TourChapter lastChapter("story-last", [](Tour& tour) {
    story::beginAtChapter(MenPai::日月神教, 5);
    hero()->f_zhuxian_point = 6;
    tour.wait(2);
    tour.shot("story-midwinter");
    tour.choose("来吧");
    fights::win();
    tour.listen();
    tour.shot("story-endings");
    tour.choose("碎玉");
    tour.listen();
    tour.shot("story-epilogue");
});

} // namespace
} // namespace liunian
