// A foe is no comfort: when the video that has someone speak for the hero is on offer, the careful player asks each foe
// once a year to let the old quarrel rest. It is the one advert that he watches.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "frame/adverts.h"
#include "tables/schema/characters.h"
#include "tables/schema/slots.h"

namespace liunian::bot {

bool makePeace(Diary& diary)
{
    if (!Adverts::OK() || !Adverts::IsCanShow(AdsType::和解))
        return false;
    const Rows<M_Npc> foes =
        peopleWho([](const M_Npc& npc) { return npc.f_qinmidu < 0 && npc.f_type == JueSeType::普通; });
    for (const Row<M_Npc>& foe : foes) {
        if (diary.isNew("peace with " + foe->f_name)) {
            visit(foe, {"和解", "请人说和"});
            return true;
        }
    }
    return false;
}

} // namespace liunian::bot
