// Pages whose views are built while another page shows, or kept from their last opening, show the hero as they find
// them when they open.
#include "app/GameView.h"
#include "app/ScreenView.h"
#include "app/views.h"
#include "engine/rich_text.h"
#include "screens/economy/XingNangPage.h"
#include "shell/GamePage.h"
#include "staging/goods.h"
#include "staging/lives.h"
#include "tables/schema/belongings.h"
#include "tour/Tour.h"

#include <QElapsedTimer>
#include <QThread>

namespace liunian {
namespace {

// The views are compiled on the loader's thread, one after another, so how long the bag waits for its turn is a matter
// of the machine's own time and load, not of the game's clock.
void waitUntilBuilt(Tour& tour, const QString& view)
{
    QElapsedTimer waited;
    waited.start();
    while (!ScreenView::isKept(view, tour.view())) {
        if (waited.elapsed() > 60'000)
            throw Tour::Lost{"the view " + view + " is not built ahead"};
        tour.wait(0.1);
        QThread::msleep(5);
    }
}

void checkBagShows(Tour& tour, const Row<M_XingNang>& piece, const QString& picture)
{
    GamePage::ShowXingNang();
    const QString name = toPlainText(piece->f_showname);
    if (!tour.sees(name))
        throw Tour::Lost{"the bag does not show " + name + " on " + picture};
    tour.shot(picture);
}

const TourChapter builtAhead("pages-built-ahead", [](Tour& tour) {
    beginLife();
    GamePage::ShowZhuJue();
    waitUntilBuilt(tour, viewFileOf(XingNangPage::staticMetaObject));
    checkBagShows(tour, giveGear(ItemType::剑, ItemRare::三阶), "bag-built-ahead");

    GamePage::ShowZhuJue();
    tour.wait(0.3);
    checkBagShows(tour, giveGear(ItemType::刀, ItemRare::四阶), "bag-kept");
});

} // namespace
} // namespace liunian
