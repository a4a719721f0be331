/*
 * Starts yearly events by name, in place of waiting for chance to bring them, and plays each far
 * enough for its pictures. What the events draw on, such as companions, goods and a wound, is set
 * up beforehand. All of them share one life, so what one event changes is still there for the
 * next.
 */
#include "encounters/events/GameEvent.h"
#include "life/ShangBing.h"
#include "life/hero.h"
#include "staging/goods.h"
#include "staging/lives.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

// Makes the character a companion with the given figures and marks all of that character's wishes
// as finished, so that none is left open beside the events.
void befriend(const QString& key, int qinmidu, int xiayi)
{
    const Row<M_Npc> npc = M_Npc::GetEntity(key);
    npc->f_isteammate = true;
    npc->f_qinmidu = qinmidu;
    npc->f_xiayi = xiayi;
    M_QingYuan::ForEachEntity([&](M_QingYuan& wish) {
        if (wish.f_juesename == key)
            wish.f_isfinish = true;
    });
}

const TourChapter yearlyEvents("yearly-events", [](Tour& tour) {
    beginLife({.age = 25});
    befriend("清禾", 150, 60);
    befriend("清苔", 120, 20);
    // Two of each of the five kinds, ten in all, so that the bag has something to offer.
    for (const ItemType kind : {ItemType::琴谱, ItemType::棋谱, ItemType::书法, ItemType::绘画, ItemType::茶类})
        giveItem(someItem(kind), 2);
    giveGear(ItemType::剑, ItemRare::二阶);

    GameEvent::begin(Events::矛盾);
    tour.listen();
    tour.shot("event-quarrel");
    tour.choose("清禾");
    tour.listen();
    tour.shot("event-quarrel-taken");
    tour.choose("随他去");

    GameEvent::begin(Events::请求物品);
    tour.listen();
    tour.shot("event-request");
    tour.choose("先让我看看");
    tour.wait(1);
    tour.shot("event-request-item");
    // Closing the window leads back to the request, which is heard and pictured a second time.
    tour.tap("window.close");
    tour.listen();
    tour.shot("event-request-again");

    GameEvent::ClearEvent();
    GameEvent::begin(Events::破庙);
    tour.listen();
    tour.shot("event-temple");

    GameEvent::ClearEvent();
    hero()->f_xiayi = 60;
    hero()->f_mingsheng = 60;
    // The hero is wounded before the event that offers medicine.
    ShangBing::AddShangBing();
    GameEvent::begin(Events::赠药);
    tour.wait(1);
    tour.tap("dialogue.advance");
    tour.wait(1);
    tour.shot("event-medicine");
    tour.choose("多谢");
});

} // namespace
} // namespace liunian
