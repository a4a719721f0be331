/*
 * Tours the hero's martial arts: the list, an art's details, the book of arts, and the making of
 * an art in seclusion. The chapters set levels, points and items directly, then work the pages
 * through named controls, so each resource must be in place before the tap that needs it.
 */
#include "tables/schema/martial_arts.h"
#include "frame/GameWindow.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "screens/martial/WuGongDetailWindow.h"
#include "shell/GamePage.h"
#include "staging/lives.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

// The arts of the hero's sect that lay on a state come first, at levels that show every look of the bar.
void learnSectArts()
{
    // The sect is written out here and not read from the hero, so it has to agree with the one
    // that beginLife() gives by default.
    const auto arts =
        M_GWuGong::FindEntities([](const M_GWuGong& art) { return art.f_liansuo_mp == LianSuo_MP::武当派; },
                                [](const M_GWuGong& a, const M_GWuGong& b) { return a.f_buff1 < b.f_buff1; });
    for (int i = 0; i < std::ssize(arts); ++i) {
        // The limits run 6, 9, 3, 6, 9 and the levels 2, 4, 3, 6, 9: the first two arts stay below
        // their limit, and from the third on min caps the level at it.
        const int limit = 3 * (1 + (i + 1) % 3);
        addKnownArt(heroKey, *arts[i], std::min(limit, 2 + 2 * i))->f_maxlv = limit;
    }
    hero()->f_wxexp = 4200;
}

const TourChapter arts("arts", [](Tour& tour) {
    beginLife();
    GamePage::ShowWuGong();
    tour.shot("arts-empty");
    learnSectArts();
    // The pill has to be in the bag before the choice further down that forgets an art by taking
    // it.
    AddToXingNang(M_GItem::GetEntity("忘尘丹"), heroKey, 1);
    tour.tap("arts.tab0");
    tour.shot("arts");
    tour.tap("arts.chains");
    tour.shot("arts-chains");
    tour.tap("chains.cell1");
    tour.tap("window.close");

    tour.tap("arts.cell0");
    tour.shot("arts-detail");
    tour.tap("art.practise");
    tour.tap("art.effect0");
    tour.shot("arts-effect");
    // A bare point on the screen, not a named control, so it depends on the layout of the window.
    tour.tapAt({540, 300});
    tour.tap("art.forget");
    tour.choose("服丹遗忘");
    tour.wait(6);
    tour.tap("arts.tab1");
    tour.tap("arts.cell0");
    tour.shot("arts-inner");
    tour.tap("window.close");

    GamePage::ShowTuJian();
    tour.tap("book.chain1");
    tour.shot("arts-book");
    tour.tap("book.tab1");
    tour.shot("arts-book-styles");
    tour.tap("book.art4");
    tour.shot("arts-book-detail");
    tour.tap("window.close");
    // An art that no book holds tells the story that hands it on.
    GameWindow::Show<WuGongDetailWindow>(M_GWuGong::GetEntity("小无相功"));
    tour.shot("arts-book-story");
});

const TourChapter seclusion("seclusion", [](Tour& tour) {
    beginLife();
    hero()->f_daojian = 100;
    hero()->f_wxexp = 9000;
    GamePage::ShowBiGuan();
    tour.shot("seclusion");
    tour.tap("seclusion.create");
    tour.choose("剑法");
    tour.tap("seclusion.less0");
    // Undoes the step before it, so both controls are used and the draft ends where it began.
    tour.tap("seclusion.more0");
    tour.shot("seclusion-draft");
    tour.tap("seclusion.confirm");
    tour.tap("seclusion.lock1");
    tour.tap("seclusion.improve");
    tour.wait(6);
    tour.shot("seclusion-improve");
    tour.tap("遗忘");
    tour.choose("舍弃此功");
    tour.tap("seclusion.create");
});

} // namespace
} // namespace liunian
