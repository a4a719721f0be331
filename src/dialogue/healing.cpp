// The physician's cure: every injury that is still within its term, at once, for a price by severity.

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "dialogue/effort.h"
#include "engine/handlers.h"
#include "frame/GameResult.h"
#include "life/ShangBing.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/hero.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

using namespace GameDialogue;

// examine() and cure() both start from this list, so the price named and the price charged follow
// one rule.
Rows<M_ShangBing> curableInjuries()
{
    return M_ShangBing::FindEntities(
        [](const M_ShangBing& injury) { return !injury.f_iscure && injury.f_nianxian > 0; });
}

int priceOf(const Rows<M_ShangBing>& injuries)
{
    static const QMap<ShangBingChengDu, int> prices{
        {ShangBingChengDu::轻伤, 500}, {ShangBingChengDu::重伤, 1200}, {ShangBingChengDu::致命伤, 2000}};
    int sum = 0;
    // Prices add up: one 轻伤 and one 重伤 cost 1700. A severity outside the table adds 0.
    for (const Row<M_ShangBing>& injury : injuries)
        sum += prices.value(injury->f_chengdu);
    return sum;
}

void examine()
{
    const Rows<M_ShangBing> injuries = curableInjuries();
    const int price = priceOf(injuries);
    // "isjiankang" and "canzhiliao" come from different lists, so neither can be worked out from
    // the other.
    SetVariables({{},
                  {{"isjiankang", ShangBing::current().empty()},
                   {"canzhiliao", !injuries.empty()},
                   {"cost", moneyText(price)},
                   {"enoughgold", hero()->f_gold >= price}}});
}

void cure()
{
    GameResult::Begin();
    const Rows<M_ShangBing> injuries = curableInjuries();
    if (injuries.empty())
        return;

    // The sum is fixed before the first injury is healed, so that healing cannot change what is
    // charged.
    const int price = priceOf(injuries);
    for (const Row<M_ShangBing>& injury : injuries) {
        GameResult::Append(enumName(injury->f_buwei) + "的" + enumName(injury->f_type) + "治好了", ResultType::GOOD);
        ShangBing::ZhiYu(injury);
    }
    // The gold is not compared again here; "enoughgold" from examine() tells the script whether
    // the hero can pay. The payment precedes finishActivity(), so the save includes it.
    hero()->f_gold -= price;
    GameResult::Append("失去了" + moneyText(price), ResultType::BAD);
    finishActivity();

    setVariable("isjiankang", ShangBing::current().empty());
    GameQuest::ReceiveMsg(QuestMsg("治疗"));
}

const Handlers handlers{{"zhiliao1", examine}, {"zhiliao3", cure}};

} // namespace
} // namespace liunian
