// A craftsman on the road offers to make a piece to order, from part of the hero's stock of a material.

#include "economy/bag.h"
#include "economy/prizes.h"
#include "encounters/events/DrawnEvent.h"
#include "encounters/events/goods/standard_gear.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

#include <algorithm>
#include <iterator>

namespace liunian {
namespace {

// Has a craftsman turn part of one material stack into gear, with a chance of spoiling it. cast()
// first finds the recipes the hero can pay for, then narrows them to those someone can make;
// stage() draws from the narrower list and stores the recipe, the stack and the quantity. handIn()
// takes the material whether or not the work succeeds, and sets a step that tells the conversation
// which way it went.
class E_ShengChanDaoJu : public DrawnEvent {
public:
    E_ShengChanDaoJu()
        : DrawnEvent({.conversation = "Event_ShengChanDaoJu", .steps = {{"made", Made}, {"spoilt", Spoilt}}})
    {
    }

private:
    // These values are registered under the names "made" and "spoilt" in the constructor, and
    // handIn() sets one of them.
    static constexpr int Made = 1;
    static constexpr int Spoilt = 2;

    static GradeRange offered()
    {
        using enum ItemRare;
        // Neighbouring standings overlap by a grade: standing 2 is offered grades two and three,
        // standing 3 grades three and four. at() throws for a standing beyond the table.
        constexpr std::array ranges{GradeRange{一阶, 一阶}, GradeRange{一阶, 二阶}, GradeRange{二阶, 三阶},
                                    GradeRange{三阶, 四阶}, GradeRange{四阶, 五阶}};
        return ranges.at(size_t(hero()->f_dengji));
    }

    // The craftsman asks for 60 percent of the recipe's second material, so a recipe that lists 10
    // needs 6.
    static int need(const M_PeiFang& recipe) { return roundToInt(float(recipe.f_cailiao2qty) * 0.6f); }

    static Row<M_XingNang> payment(const M_PeiFang& recipe)
    {
        // A single stack must hold the whole amount; two stacks of 3 do not meet a need of 6. With
        // no such stack the result is an empty row, which cast() reads as unable to pay.
        return M_XingNang::FindEntity([&](const M_XingNang& item) {
            return item.f_juesename == heroKey && item.f_daojuname == recipe.f_cailiao2 && item.f_qty >= need(recipe);
        });
    }

    // A weapon of the hero's kind is a smith's work, anything else a tailor's.
    static Rows<M_Npc> craftsmenFor(const M_PeiFang& recipe)
    {
        // The same comparison chooses the skill to test: f_duanzao for the hero's weapon type,
        // f_caifeng for the rest, with 2 as the lowest level accepted.
        const bool isSmithing = recipe.f_chanwutype == GetZhuJueWuQiType();
        return M_Npc::FindEntities([&](const M_Npc& npc) {
            return !npc.f_isteammate && npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() && npc.f_qinmidu >= 0 &&
                   (isSmithing ? npc.f_duanzao : npc.f_caifeng) >= 2;
        });
    }

    // Every standard recipe of the hero's grades that his stock can pay for counts; it is offered where someone can
    // make it. A world without a smith, or without a tailor, would leave a drawn offer with nobody to make it.
    bool cast() override
    {
        m_recipes = M_PeiFang::FindEntities([](const M_PeiFang& recipe) {
            return isStandardGear(recipe) && offered().contains(recipe.f_chanwurare) && payment(recipe);
        });
        // copy_if() appends, so without this the offers of an earlier cast would remain in the
        // list.
        m_offers.clear();
        std::ranges::copy_if(m_recipes, std::back_inserter(m_offers),
                             [](const Row<M_PeiFang>& recipe) { return !craftsmenFor(*recipe).empty(); });
        return !m_offers.empty();
    }

    // Counts every recipe the hero can pay for, not only those with a maker: four payable recipes
    // give 60 even if just one can be made. It reads what cast() stored, so cast() has to come
    // first.
    int weight() const override { return 15 * int(m_recipes.size()); }

    void stage() override
    {
        const Row<M_PeiFang> recipe = pick(m_offers);
        const Row<M_GItem> product = M_GItem::GetEntity(recipe->f_chanwuname);
        const Row<M_GItem> material = M_GItem::GetEntity(recipe->f_cailiao2);
        m_recipe = recipe->f_name;
        m_qty = need(*recipe);
        // payment() is dereferenced unchecked because cast() kept only recipes for which it found
        // a stack.
        m_stack = payment(*recipe)->f_name;
        open(pick(craftsmenFor(*recipe)),
             {{"chenghu", GetChengHu(hero()->f_sex)},
              {"itemname", product->f_chnname},
              {"liangci", GetDanWei(product->f_type)},
              {"cailiao", QString::number(m_qty) + GetDanWei(material->f_type) + material->f_chnname}});
    }

    const Keys& keys() const override
    {
        static const Keys table{{"交纳", &E_ShengChanDaoJu::handIn}};
        return table;
    }

    void handIn(QuestDialogueInfo& answer)
    {
        const Row<M_XingNang> stack = M_XingNang::GetEntity(m_stack);
        // The stack may have shrunk since the offer; if it no longer covers the agreed quantity,
        // nothing is taken and no step is set.
        if (!stack || stack->f_qty < m_qty)
            return;
        const Row<M_PeiFang> recipe = M_PeiFang::GetEntity(m_recipe);
        const QString material = M_GItem::GetEntity(recipe->f_cailiao2)->f_chnname;
        Outcome outcome;
        // Draws below 60 out of a hundred succeed, a 60 percent chance.
        const bool isMade = randomInt(0, 100) < 60;
        // On success the material is merely noted as the price of the gear. On failure it is
        // recorded through losing() and lost(), as a real loss.
        if (isMade) {
            awardGear(recipe);
            outcome.gain("得到了「" + M_GItem::GetEntity(recipe->f_chanwuname)->f_chnname + "」");
            outcome.note("失去了" + material + "×" + QString::number(m_qty), ResultType::BAD);
        } else {
            outcome.losing();
            outcome.lost("失去了" + material + "×" + QString::number(m_qty));
        }
        // Both branches pay here, so the quantity taken matches the one in either message.
        takeFromStack(stack, m_qty);
        setStep(answer.variables, isMade ? LIUNIAN_STEP(Made) : LIUNIAN_STEP(Spoilt));
        outcome.offerUndo(answer);
    }

    Rows<M_PeiFang> m_recipes;
    Rows<M_PeiFang> m_offers;
    QString m_recipe;
    QString m_stack;
    int m_qty = 0;
};

const EventKind<E_ShengChanDaoJu> kind(Events::生产道具);

} // namespace
} // namespace liunian
