// The small things of a newcomer's first hour that made one place, one choice or one screen read wrong: the ground of
// a sect's hall, a material that the party cannot dig yet, the finder of people, item names in their tiles, an art at
// its top level and the board after a won fight.
#include "battle/GameBattle.h"
#include "dialogue/GameDialogue.h"
#include "engine/Clock.h"
#include "frame/GameWindow.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "screens/battle/BattleScene.h"
#include "screens/economy/VandorWindow.h"
#include "screens/shell/DiQuPage.h"
#include "shell/GamePage.h"
#include "shell/districts.h"
#include "staging/goods.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/world.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

// The master speaks in his hall, not in front of the mountain that is seen from the sect's gate.
const TourChapter sectHall("first-hour-hall", [](Tour& tour) {
    beginLife({.age = 15});
    GamePage::ShowDiQu(DiDian::三清山);
    tour.wait(1);
    tour.tap("region.district.wds_zxdd");
    GameDialogue::TalkTo(M_Npc::GetEntity("宋知玄"));
    tour.wait(1);
    const auto* page = findScreen<DiQuPage>();
    if (!page || page->scenery().contains("place/"))
        throw Tour::Lost{"the sect's hall talks in front of its mountain"};
    tour.shot("hall-talk");
});

// A material beyond the party's skill says what it needs before it is chosen, and the spot asks its question once.
const TourChapter mine("first-hour-mine", [](Tour& tour) {
    beginLife({.age = 15});
    hero()->f_wakuang = 0;
    tour.meet("青石矿脉");
    if (!tour.sees("黑铁矿（需挖矿2级）"))
        throw Tour::Lost{"黑铁矿 is offered without the skill it needs"};
    tour.shot("mine-choices");
});

// The longest names of goods that a first hour brings, in their tiles, to be looked at.
const TourChapter tiles("first-hour-tiles", [](Tour& tour) {
    beginLife();
    for (const char* name : {"守一诀·心诀", "玉门葡萄酒", "松针剑·剑谱"})
        giveItem(M_GItem::GetEntity(QString(name)));
    GamePage::ShowXingNang();
    tour.tap("bag.tab2");
    tour.wait(0.5);
    tour.shot("tiles-bag");
    tour.tap("bag.tab3");
    tour.wait(0.5);
    tour.shot("tiles-bag-other");
});

// The finder of people says what to type before anything has been typed.
const TourChapter finder("first-hour-finder", [](Tour& tour) {
    beginLife();
    GameWindow::Show<VandorWindow>();
    tour.wait(0.5);
    if (!tour.sees("人海茫茫，要寻哪一位？"))
        throw Tour::Lost{"the finder of people shows nothing before a name is typed"};
    tour.shot("finder-empty");
    tour.type("finder.search", "宋");
    tour.wait(0.5);
    tour.shot("finder-found");
});

// An art practised to its top shows a button that reads as shut, and the board forgets the fallen under its verdict.
const TourChapter topArt("first-hour-top-art", [](Tour& tour) {
    beginLife();
    const Row<M_GWuGong> art = M_GWuGong::GetEntity(QString("松针剑"));
    addKnownArt(heroKey, *art, 3)->f_maxlv = 3;
    GamePage::ShowWuGong();
    tour.tap("arts.tab0");
    tour.tap("arts.cell0");
    tour.wait(0.5);
    tour.shot("top-art");
});

// Over the cancel zone the moves beneath stay legible, and the zone's own words lie clear of their names.
const TourChapter cancelZone("first-hour-cancel", [](Tour& tour) {
    beginLife({.age = 16});
    GameBattle::YeGuai(M_Npc::GetEntity("wds_sl山贼1"));
    tour.tap("companions.fight");
    tour.wait(1.5);
    auto* battle = findScreen<BattleScene>();
    for (int step = 0; battle && !battle->fight().isChoosing(); ++step)
        Clock::step();
    tour.wait(1.3);
    const QPointF button = tour.centreOf("battle.move0");
    tour.press(button);
    for (int step = 1; step <= 4; ++step)
        tour.moveTo(button + QPointF(0, -60 * step));
    tour.moveTo(button + QPointF(40, -20));
    if (!tour.sees("松手取消"))
        throw Tour::Lost{"a drag brought back onto the moves does not offer to cancel"};
    const QRectF words = tour.rectOf("松手取消");
    const QRectF move = tour.rectOf("battle.move0");
    if (words.bottom() > move.top() + 0.5 * move.height())
        throw Tour::Lost{"the cancel zone's words cover the moves' names"};
    tour.shot("cancel-over-moves");
    tour.release(button + QPointF(40, -20));
    if (!battle->fight().isChoosing())
        throw Tour::Lost{"letting go over the cancel zone strikes"};
});

} // namespace
} // namespace liunian
