#include "encounters/events/EventClass.h"

#include "engine/random.h"
#include "life/hero.h"

namespace liunian {

ItemType EventClass::GetZhuJueWuQiType()
{
    using enum ItemType;
    Rows<M_XingNang> weapons = heroItems();
    std::erase_if(weapons, [](const Row<M_XingNang>& item) {
        return item->f_uid.isEmpty() || (item->f_uid != hero()->f_wq1_uid && item->f_uid != hero()->f_wq2_uid);
    });
    return weapons.empty() ? pick(std::array{拳套, 剑, 刀, 枪, 棍, 暗器}) : pick(weapons)->f_type;
}

std::map<Events, EventFactory>& eventKinds()
{
    static std::map<Events, EventFactory> kinds;
    return kinds;
}

} // namespace liunian
