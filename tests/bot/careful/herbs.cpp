// The herbalist's leaning, which some careful players have: a few days a year he gathers herbs, letting one stack grow,
// and keeps what he gathers rather than sell it to the first buyer.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "dialogue/GameDialogue.h"
#include "economy/life_skills.h"
#include "life/bag_items.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/world.h"

namespace liunian::bot {

namespace {

// Three times a year at most: the training comes first.
constexpr int gatheringsAYear = 3;

// What the stack of the source's herb would be worth after one more day there at its best.
float worthAfter(const M_CaiJi& source)
{
    const Row<M_XingNang> stack = findStack(heroKey, source.f_itemname);
    return M_GItem::GetEntity(source.f_itemname)->f_ccost * float((stack ? stack->f_qty : 0) + source.f_qtymax);
}

} // namespace

bool gatherHerbs(Diary& diary)
{
    if (!diary.likesGathering || !isAdult() || !hasActionPoints())
        return false;
    // One stack grows, until a finer herb within the party's skill would be worth more at once.
    Rows<M_CaiJi> sources = M_CaiJi::FindEntities([](const M_CaiJi& source) {
        const Row<M_Npc> spot = M_Npc::GetEntity(source.f_npcname);
        return source.f_itemtype == ItemType::草药 && source.f_caijinum > 0 && canVisit(spot) &&
               source.f_yaoqiulv <= partyLevel(spot->f_type);
    });
    if (sources.empty())
        return false;
    const Row<M_CaiJi> best =
        std::ranges::max(sources, {}, [](const Row<M_CaiJi>& source) { return worthAfter(*source); });
    for (int gathering = 1; gathering <= gatheringsAYear; ++gathering) {
        if (diary.isNew(QString("herbs %1").arg(gathering))) {
            if (visit(M_Npc::GetEntity(best->f_npcname), {M_GItem::GetEntity(best->f_itemname)->f_chnname}))
                reply("");
            return true;
        }
    }
    return false;
}

bool keepHerbs(const QString& title)
{
    return title == "Event_ShouCaiLiao" && GameDialogue::variable("leixing").toString() == enumName(ItemType::草药) &&
           choose(QString("不卖"));
}

} // namespace liunian::bot
