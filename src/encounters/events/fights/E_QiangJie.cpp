// Robbers have marked the finest thing that the hero carries.

#include "battle/GameBattle.h"
#include "economy/bag.h"
#include "encounters/events/FightEvent.h"
#include "encounters/events/companions/companions.h"
#include "encounters/events/fights/villains.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "life/side_strength.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Stakes one of the hero's finest belongings on a meeting with a gang. cast() collects the
// villains and the valuables, and stage() marks one item and keeps its key in m_item. Yielding and
// losing the fight both end in handOver(), which finds that item again and takes a single piece;
// only yielding offers an undo, and only a defeat may also injure.
class E_QiangJie : public FightEvent {
public:
    E_QiangJie() : FightEvent("Event_QiangJie", {"出手战斗", "事件抢劫"}) {}

private:
    static constexpr int untouchable = 55000;

    static bool isValuable(const M_XingNang& item)
    {
        // Gear, arts goods and pills count from the third grade up, but a bound sword is never
        // marked.
        return item.f_rare >= ItemRare::三阶 && !isBoundSword(item) &&
               (isZhuangBei(item.f_type) || isArtsGoods(item.f_type) || item.f_type == ItemType::丹药);
    }

    bool cast() override
    {
        m_villains = villains();
        m_valuables = heroBagItems(isValuable);
        // The weight is tested too, so a hero too strong to rob is never cast for this event.
        return isGang(m_villains) && !m_valuables.empty() && weight() > 0;
    }

    // Power of 25000 gives 30000 / 1500 = 20. From 55000 upwards the difference is zero or
    // negative, and max() holds the weight at 0.
    int weight() const override { return std::max(0, roundToInt(float(untouchable - hero()->f_gongli) / 1500.0f)); }

    void stage() override
    {
        // Taking the maximum of an empty range is undefined, so this relies on cast() having
        // refused an empty m_valuables.
        const ItemRare best =
            std::ranges::max(m_valuables, {}, [](const Row<M_XingNang>& item) { return item->f_rare; })->f_rare;
        // The filter works on a copy and leaves only the top grade: from grades 3, 4 and 4, one of
        // the two fours is picked.
        Rows<M_XingNang> finest = m_valuables;
        std::erase_if(finest, [&](const Row<M_XingNang>& item) { return item->f_rare != best; });
        const Row<M_XingNang> item = pick(finest);
        m_item = item->f_name;
        open(pick(m_villains), {{"itemname", item->f_showname}});
    }

    // The speaker comes with two friends.
    Rows<M_Npc> foes() const override { return bandOf(speaker()); }
    int companionPlaces() const override { return 2; }
    void startFight(const QString& returnKey) override { GameBattle::Event_3v3(foes(), returnKey); }

    const Keys& keys() const override
    {
        static const Keys table{{"交出", &E_QiangJie::yield}};
        return table;
    }

    void yield(QuestDialogueInfo& answer)
    {
        Outcome outcome;
        handOver(outcome);
        outcome.offerUndo(answer);
    }

    void lose(Outcome& outcome) override
    {
        handOver(outcome);
        outcome.mayInjure();
    }

    void handOver(Outcome& outcome) const
    {
        outcome.losing();
        const Row<M_XingNang> item = M_XingNang::GetEntity(m_item);
        // The item is looked up afresh and may no longer be there, belong to the hero or hold a
        // piece; then nothing is taken and no loss is reported.
        if (!item || item->f_juesename != heroKey || item->f_qty < 1)
            return;
        // The name is copied before the stack is reduced, so the message does not depend on what
        // becomes of the row.
        const QString name = item->f_showname;
        takeFromStack(item, 1);
        outcome.lost("失去了「" + name + "」");
    }

    Rows<M_Npc> m_villains;
    Rows<M_XingNang> m_valuables;
    QString m_item;
};

const EventKind<E_QiangJie> kind(Events::抢劫);

} // namespace
} // namespace liunian
