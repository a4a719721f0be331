// A buyer of rare taste offers a good price for part of the hero's ore, furs or herbs.

#include "economy/bag.h"
#include "encounters/events/DrawnEvent.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class E_ShouCaiLiao : public DrawnEvent {
public:
    E_ShouCaiLiao() : DrawnEvent({.conversation = "Event_ShouCaiLiao"}) {}

private:
    static constexpr int leastLot = 5;

    bool cast() override
    {
        _stacks = M_XingNang::FindEntities([](const M_XingNang& item) {
            return item.f_juesename == heroKey && item.f_qty >= leastLot &&
                   (item.f_type == ItemType::矿石 || item.f_type == ItemType::皮毛 || item.f_type == ItemType::草药) &&
                   M_GItem::GetEntity(item.f_daojuname);
        });
        _buyers = M_Npc::FindEntities([](const M_Npc& npc) {
            return npc.f_type == JueSeType::普通 && npc.f_rare == NPC_Rare::特殊 && npc.f_qinmidu >= 0;
        });
        return !_stacks.empty() && !_buyers.empty();
    }

    int weight() const override { return std::min(20 * int(_stacks.size()), 80); }

    void stage() override
    {
        const Row<M_XingNang> stack = pick(_stacks);
        const Row<M_GItem> design = M_GItem::GetEntity(stack->f_daojuname);
        _stack = stack->f_name;
        _name = design->f_chnname;
        _qty = randomInt(leastLot, stack->f_qty);
        _gold = roundToInt(randomFloat(1.1f, 1.3f) * (design->f_ccost * float(_qty)));
        open(pick(_buyers), {{"leixing", enumName(design->f_type)},
                             {"itemname", QString::number(_qty) + "份" + _name},
                             {"jiage", moneyText(_gold)}});
    }

    const Keys& keys() const override
    {
        static const Keys table{{"卖出", &E_ShouCaiLiao::sell}};
        return table;
    }

    void sell()
    {
        const Row<M_XingNang> stack = M_XingNang::GetEntity(_stack);
        if (!stack || stack->f_juesename != heroKey || stack->f_qty < _qty)
            return;
        const Outcome outcome;
        takeFromStack(stack, _qty);
        outcome.note("失去了「" + _name + "」" + (_qty >= 2 ? "×" + QString::number(_qty) : QString()),
                     ResultType::BAD);
        hero()->f_gold += _gold;
        outcome.gain("获得了" + moneyText(_gold));
    }

    Rows<M_XingNang> _stacks;
    Rows<M_Npc> _buyers;
    QString _stack;
    QString _name;
    int _qty = 0;
    int _gold = 0;
};

const EventKind<E_ShouCaiLiao> kind(Events::收材料);

} // namespace
} // namespace liunian
