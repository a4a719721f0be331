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

// Sells part of one of the hero's material stacks at a price above its listed cost. cast() gathers
// stacks and buyers, and stage() settles the stack, the quantity and the price before the
// conversation opens. sell() then uses those stored figures, so the player gets exactly the deal
// that was quoted. The sale offers no undo.
class E_ShouCaiLiao : public DrawnEvent {
public:
    E_ShouCaiLiao() : DrawnEvent({.conversation = "Event_ShouCaiLiao"}) {}

private:
    static constexpr int leastLot = 5;

    bool cast() override
    {
        // The minimum applies to each stack separately. The design must exist because stage()
        // reads its name and cost without checking.
        m_stacks = M_XingNang::FindEntities([](const M_XingNang& item) {
            return item.f_juesename == heroKey && item.f_qty >= leastLot &&
                   (item.f_type == ItemType::矿石 || item.f_type == ItemType::皮毛 || item.f_type == ItemType::草药) &&
                   M_GItem::GetEntity(item.f_daojuname);
        });
        // Buyers are ordinary characters of the 特殊 rarity who bear the hero no ill will.
        m_buyers = M_Npc::FindEntities([](const M_Npc& npc) {
            return npc.f_type == JueSeType::普通 && npc.f_rare == NPC_Rare::特殊 && npc.f_qinmidu >= 0;
        });
        return !m_stacks.empty() && !m_buyers.empty();
    }

    // Each suitable stack adds 20 up to a ceiling of 80: three give 60, while five would give 100
    // and are held at 80.
    int weight() const override { return std::min(20 * int(m_stacks.size()), 80); }

    void stage() override
    {
        const Row<M_XingNang> stack = pick(m_stacks);
        const Row<M_GItem> design = M_GItem::GetEntity(stack->f_daojuname);
        m_stack = stack->f_name;
        m_name = design->f_chnname;
        m_qty = randomInt(leastLot, stack->f_qty);
        // The buyer pays 10 to 30 percent over cost: 10 pieces costing 20 each, at a factor of
        // 1.2, bring 240. The sum is drawn once and stored, so the quote and the payment cannot
        // differ.
        m_gold = roundToInt(randomFloat(1.1f, 1.3f) * (design->f_ccost * float(m_qty)));
        open(pick(m_buyers), {{"leixing", enumName(design->f_type)},
                              {"itemname", QString::number(m_qty) + "份" + m_name},
                              {"jiage", moneyText(m_gold)}});
    }

    const Keys& keys() const override
    {
        static const Keys table{{"卖出", &E_ShouCaiLiao::sell}};
        return table;
    }

    void sell()
    {
        const Row<M_XingNang> stack = M_XingNang::GetEntity(m_stack);
        // The stack is checked again at the sale; if it has gone, changed owner or fallen below
        // the quoted quantity, no goods or gold change hands.
        if (!stack || stack->f_juesename != heroKey || stack->f_qty < m_qty)
            return;
        const Outcome outcome;
        takeFromStack(stack, m_qty);
        // The multiplier is shown only from two pieces up.
        outcome.note("失去了「" + m_name + "」" + (m_qty >= 2 ? "×" + QString::number(m_qty) : QString()),
                     ResultType::BAD);
        hero()->f_gold += m_gold;
        outcome.gain("获得了" + moneyText(m_gold));
    }

    Rows<M_XingNang> m_stacks;
    Rows<M_Npc> m_buyers;
    QString m_stack;
    QString m_name;
    int m_qty = 0;
    int m_gold = 0;
};

const EventKind<E_ShouCaiLiao> kind(Events::收材料);

} // namespace
} // namespace liunian
