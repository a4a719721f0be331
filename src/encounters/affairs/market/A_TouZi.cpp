// A ruined merchant asks a rich hero for a loan, which comes back doubled or not at all.

#include "dialogue/emphasis.h"
#include "encounters/affairs/market/stall.h"
#include "encounters/cast.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Gold per 贯. The row keeps the loan in 贯, so each change to the hero's gold multiplies by this.
constexpr int guan = 1000;
constexpr int Asking = 0;
constexpr int Repaid = 1;
constexpr int Cheated = 2;

// stage fixes the size of the loan in the row, and meet, lend and reckon all read it back from
// there. The talk runs in two steps: lend takes the money, and reckon later draws the result and
// settles the affair.
class A_TouZi : public Stall {
public:
    KindScript script() const override
    {
        return {.conversations = {"A_TouZi"}, .steps = {{"asking", Asking}, {"repaid", Repaid}, {"cheated", Cheated}}};
    }

private:
    // The largest loan is 5贯, or 5000 gold, so the hero can afford any of them at this point. He
    // may have spent it by the time they talk, which is why meet checks again.
    bool cast() override { return hero()->f_gold > 5000 && findStalls(); }
    // With 20000 gold the weight is 8; at 30000 it has reached the cap of 10.
    int weight() const override { return std::min(roundToInt(float(hero()->f_gold) / 5000) + 4, 10); }

    void stage() override
    {
        const Row<M_Npc> merchant = setUp("落魄", "商人");
        const QString rumour =
            "在" + inRumour(placeAndDistrict(area())) + "附近有" + inRumour("落魄商人") + "正在寻求资助。";
        const Row<M_ShiJian> row = createRow("投资", rumour);
        row->f_missiontarget = merchant->f_name;
        row->f_intparam1 = randomInt(2, 6);
    }

    int loan() const { return shiJian()->f_intparam1; }

    void meet(const Row<M_Npc>&, QuestDialogueInfo& info) const override
    {
        QVariantMap variables = where();
        variables.insert({{"money", QString("%1贯").arg(loan())},
                          {"enoughmoney", hero()->f_gold >= loan() * guan},
                          stepEntry(LIUNIAN_STEP(Asking))});
        openConversation(info, "A_TouZi", variables);
    }

    const Keys& keys() const override
    {
        static const Keys table{{"投资借", &A_TouZi::lend}, {"投资结果", &A_TouZi::reckon}};
        return table;
    }

    // Does not settle the affair, because reckon still has to decide how the loan ends.
    void lend()
    {
        Outcome outcome;
        outcome.losing();
        hero()->f_gold -= loan() * guan;
        outcome.lost(QString("失去了%1贯").arg(loan()));
        refreshHero();
    }

    void reckon(QuestDialogueInfo& info)
    {
        if (chance(50)) {
            info.variables.insert({stepEntry(LIUNIAN_STEP(Repaid)), {"huibao", QString("%1贯").arg(2 * loan())}});
            // The stake has already left in lend, so a loan of 3贯 pays back 6000 gold for a net
            // gain of 3000.
            hero()->f_gold += 2 * loan() * guan;
            refreshHero();
            GameResult::Begin();
            GameResult::Append(QString("获得了%1贯").arg(2 * loan()), ResultType::GOOD);
            withdrawUndo(info);
        } else {
            setStep(info.variables, LIUNIAN_STEP(Cheated));
            // The loss was recorded in lend, whose Outcome is gone by now, so the undo is offered
            // for the stake instead.
            offerUndoOfStake(info);
        }
        settle();
    }
};

const AffairKind<A_TouZi> kind(AffairType::投资);

} // namespace
} // namespace liunian
