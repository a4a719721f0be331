// Night falls on a road with a load of fine goods, and the only roof is a ruined temple.

#include "economy/bag.h"
#include "encounters/events/DrawnEvent.h"
#include "encounters/events/companions/companions.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Puts the hero's fine goods at risk for one night: the event can be drawn once the bag holds at
// least three stacks of arts goods, and its weight grows with their number up to a cap. Staying
// risks part of one stack; leaving risks one point of 行动力. Both answers first set the step Quiet
// and overwrite it if the roll goes against the hero, so the step set last tells how the night
// went.
class E_PoMiao : public DrawnEvent {
public:
    E_PoMiao()
        : DrawnEvent(
              {.conversation = "Event_PoMiao", .steps = {{"quiet", Quiet}, {"robbed", Robbed}, {"delayed", Delayed}}})
    {
    }

private:
    static constexpr int Quiet = 1;
    static constexpr int Robbed = 2;
    static constexpr int Delayed = 3;

    static Rows<M_XingNang> goods()
    {
        return M_XingNang::FindEntities(
            [](const M_XingNang& item) { return item.f_juesename == heroKey && isArtsGoods(item.f_type); });
    }

    bool cast() override { return goods().size() > 2; }
    // Three stacks give 29 and nine give 47; from ten stacks on the cap of 50 holds.
    int weight() const override { return std::min(50, 3 * int(goods().size()) + 20); }
    void stage() override { open(nullptr); }

    const Keys& keys() const override
    {
        static const Keys table{{"住", &E_PoMiao::stay}, {"走", &E_PoMiao::leave}};
        return table;
    }

    void stay(QuestDialogueInfo& answer)
    {
        setStep(answer.variables, LIUNIAN_STEP(Quiet));
        // The upper bound of randomInt is left out, so 0 to 49 is 50 results of 100.
        if (randomInt(0, 100) <= 49)
            steal(answer);
    }

    void leave(QuestDialogueInfo& answer)
    {
        setStep(answer.variables, LIUNIAN_STEP(Quiet));
        if (randomInt(0, 100) < 30) {
            Outcome outcome;
            outcome.losing();
            hero()->f_xingdongli -= 1;
            outcome.lost("行动力 -1");
            setStep(answer.variables, LIUNIAN_STEP(Delayed));
            outcome.offerUndo(answer);
        }
    }

    static void steal(QuestDialogueInfo& answer)
    {
        const Row<M_XingNang> stack = pick(goods());
        // With nothing to pick, the step stays at Quiet, as stay() set it.
        if (!stack)
            return;
        Outcome outcome;
        outcome.losing();
        // The roll is 1, 2 or 3 and the stack caps it: a roll of 3 on a stack of 2 takes 2.
        const int amount = std::min(stack->f_qty, randomInt(1, 4));
        // The name is read before the goods are taken, so the message does not depend on what is
        // left of the stack.
        const QString name = designName(*stack);
        takeFromStack(stack, amount);
        outcome.lost("失去了" + name + (amount >= 2 ? "×" + QString::number(amount) : QString()));
        setStep(answer.variables, LIUNIAN_STEP(Robbed));
        outcome.offerUndo(answer);
    }
};

const EventKind<E_PoMiao> kind(Events::破庙);

} // namespace
} // namespace liunian
