// The fortune-teller sees a shadow over the hero's year, and would lift it for a fee.

#include "encounters/events/DrawnEvent.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "life/ShangBing.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Lets the hero pay a fee or take an even chance of an injury. cast() settles in advance what both
// answers rely on: the fortune-teller exists, the fee can be paid and an injury can be added.
// Neither answer tests these again. Paying sets no step; ignoring sets Spared or Struck, and just
// Struck goes on to do harm.
class E_SuanMing : public DrawnEvent {
public:
    E_SuanMing() : DrawnEvent({.conversation = "Event_SuanMing", .steps = {{"spared", Spared}, {"struck", Struck}}}) {}

private:
    static constexpr int Spared = 1;
    static constexpr int Struck = 2;
    static constexpr int fee = 400;

    static Row<M_Npc> fortuneTeller() { return M_Npc::GetEntity("算命先生"); }

    // Gold equal to the fee is enough: with exactly 400 the hero can pay and is left with 0.
    bool cast() override { return fortuneTeller() && ShangBing::CanAddShangBing() && hero()->f_gold >= fee; }
    int weight() const override { return 40; }
    void stage() override { open(fortuneTeller()); }

    const Keys& keys() const override
    {
        static const Keys table{{"求平安", &E_SuanMing::pay}, {"不理会", &E_SuanMing::ignore}};
        return table;
    }

    void pay(QuestDialogueInfo& answer)
    {
        Outcome outcome;
        outcome.losing();
        hero()->f_gold -= fee;
        outcome.lost("失去了" + moneyText(fee));
        outcome.offerUndo(answer);
    }

    void ignore(QuestDialogueInfo& answer)
    {
        // Spared or struck, by the same dice.
        const ConversationStep step =
            randomInt(Spared, Struck + 1) == Struck ? LIUNIAN_STEP(Struck) : LIUNIAN_STEP(Spared);
        setStep(answer.variables, step);
        // A spared hero has lost nothing, so no undo is offered.
        if (step != Struck)
            return;
        Outcome outcome;
        outcome.losing();
        // AddShangBing() both adds the injury and returns it, so it is called once and its body
        // part is read from the result; a second call would ask for another injury.
        answer.variables["buwei"] = enumName(ShangBing::AddShangBing().BuWei);
        outcome.offerUndo(answer, Outcome::Undo::AfterRisk);
    }
};

const EventKind<E_SuanMing> kind(Events::算命);

} // namespace
} // namespace liunian
