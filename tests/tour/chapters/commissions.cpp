#include "dialogue/GameQuest.h"
#include "life/hero.h"
#include "staging/lives.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

const TourChapter commissions("commissions", [](Tour& tour) {
    beginLife();
    hero()->f_gongli1 = hero()->f_gongli2 = 16'000;
    tour.tap("hero.activity");
    tour.tap("activity.委托");
    tour.shot("commissions");
    tour.tap("activity.厉风镖局");
    tour.listen();
    tour.choose("接镖");
    tour.listen();
    tour.shot("commissions-grades");
    tour.choose("一担官盐");
    tour.listen();
    tour.shot("commissions-terms");
    tour.choose("交押金");
    tour.listen();
    tour.wait(6);
    tour.listen();
    tour.shot("commissions-ambush");
    tour.choose("奉上");
    tour.listen();
    tour.shot("commissions-bribe");
});

} // namespace
} // namespace liunian
