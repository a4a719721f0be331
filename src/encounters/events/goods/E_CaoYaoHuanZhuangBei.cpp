// A stranger needs herbs badly, and would give a new piece of gear for them; or the hero may simply give them away.

#include "economy/bag.h"
#include "economy/prizes.h"
#include "encounters/events/DrawnEvent.h"
#include "encounters/events/goods/standard_gear.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Lets the hero trade part of one herb stack for a piece of gear, or give the herbs away for
// chivalry and fame. cast() finds the stacks, recipes and strangers that fit the hero's standing,
// and stage() picks one of each and fixes the quantity. It stores keys and display names rather
// than rows, and handOver() looks the rows up again when the player answers. Both answers cost the
// same herbs and offer an undo.
class E_CaoYaoHuanZhuangBei : public DrawnEvent {
public:
    E_CaoYaoHuanZhuangBei() : DrawnEvent({.conversation = "Event_CaoYaoHuanZhuangBei"}) {}

private:
    struct Deal {
        int herbsWorth;
        ItemRare grade;
    };

    static Deal deal()
    {
        using enum ItemRare;
        // Indexed by standing: standing 2 asks for herbs worth 2000 and pays with third-grade
        // gear. at() throws past the fifth entry.
        constexpr std::array deals{Deal{500, 一阶}, Deal{1000, 二阶}, Deal{2000, 三阶}, Deal{6000, 四阶},
                                   Deal{14000, 五阶}};
        return deals.at(size_t(hero()->f_dengji));
    }

    static float unitValue(const M_XingNang& stack)
    {
        // A stack whose design cannot be found is worth 0, which makes cast() leave it out.
        const Row<M_GItem> design = M_GItem::GetEntity(stack.f_daojuname);
        return design ? design->f_ccost : 0.0f;
    }

    bool cast() override
    {
        if (hero()->f_xiayi < 1)
            return false;
        // One stack must cover the whole price by itself, as stacks are not added together: 20
        // herbs at 30 are worth 600 and meet a price of 500. The test for a value above 0 also
        // protects the division in stage().
        m_herbs = M_XingNang::FindEntities([](const M_XingNang& item) {
            return item.f_juesename == heroKey && item.f_type == ItemType::草药 &&
                   unitValue(item) * float(item.f_qty) >= float(deal().herbsWorth) && unitValue(item) > 0;
        });
        const ItemType weapon = GetZhuJueWuQiType();
        // Only the hero's own weapon type or armour is offered. The product's design must exist,
        // because stage() and handOver() read its name without a check.
        m_recipes = M_PeiFang::FindEntities([&](const M_PeiFang& recipe) {
            return recipe.f_chanwurare == deal().grade && isStandardGear(recipe) &&
                   (recipe.f_chanwutype == weapon || recipe.f_chanwutype == ItemType::防具) &&
                   M_GItem::GetEntity(recipe.f_chanwuname);
        });
        // Strangers are ordinary characters on the map, outside the hero's sect and party, no
        // higher than 江湖大侠 and not ill-disposed to the hero.
        m_strangers = M_Npc::FindEntities([](const M_Npc& npc) {
            return !npc.f_isteammate && npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() &&
                   npc.f_menpai != hero()->f_menpai && npc.f_dengji <= Dengji::江湖大侠 && npc.f_qinmidu >= 0;
        });
        return !m_herbs.empty() && !m_recipes.empty() && !m_strangers.empty() && weight() > 0;
    }

    int weight() const override { return roundToInt(float(hero()->f_xiayi) * 0.75f); }

    void stage() override
    {
        const Row<M_XingNang> herb = pick(m_herbs);
        const Row<M_PeiFang> recipe = pick(m_recipes);
        m_herb = herb->f_name;
        m_herbName = M_GItem::GetEntity(herb->f_daojuname)->f_chnname;
        // Rounding down keeps the quantity within a stack that cast() found worth the price: 500 /
        // 30 = 16.7 asks for 16. A herb worth 700 would give 0, so at least one is asked for.
        m_qty = std::max(1, floorToInt(float(deal().herbsWorth) / unitValue(*herb)));
        m_recipe = recipe->f_name;
        open(pick(m_strangers), {{"qty", m_qty},
                                 {"itemname", m_herbName},
                                 {"zhuangbeiname", M_GItem::GetEntity(recipe->f_chanwuname)->f_chnname}});
    }

    const Keys& keys() const override
    {
        static const Keys table{{"交换", &E_CaoYaoHuanZhuangBei::trade}, {"赠送", &E_CaoYaoHuanZhuangBei::give}};
        return table;
    }

    void trade(QuestDialogueInfo& answer) { handOver(true, answer); }
    void give(QuestDialogueInfo& answer) { handOver(false, answer); }

    void handOver(bool isTrade, QuestDialogueInfo& answer)
    {
        const Row<M_XingNang> herb = M_XingNang::GetEntity(m_herb);
        // If the stack is gone or has changed hands, the answer has no effect: no gear, no reward
        // and no undo.
        if (!herb || herb->f_juesename != heroKey)
            return;
        Outcome outcome;
        if (isTrade) {
            const Row<M_PeiFang> recipe = M_PeiFang::GetEntity(m_recipe);
            // The gear is awarded ahead of losing(), which begins the part of the outcome that an
            // undo concerns.
            awardGear(recipe);
            outcome.gain("得到了「" + M_GItem::GetEntity(recipe->f_chanwuname)->f_chnname + "」");
        } else {
            giveAway(outcome);
        }
        // What the herbs bought stays, whatever an advert takes back.
        outcome.losing();
        outcome.lost("失去了「" + m_herbName + "」" + (m_qty >= 2 ? "×" + QString::number(m_qty) : QString()));
        takeFromStack(herb, m_qty);
        outcome.offerUndo(answer);
    }

    static void giveAway(const Outcome& outcome)
    {
        const int chivalry = XiaYi(hero(), true, 10, 0.25f);
        hero()->f_xiayi += chivalry;
        if (chivalry > 0)
            outcome.gain(QString("侠义值 +%1").arg(chivalry));
        // A reference, so the addition below changes the hero's fame directly.
        int& fame = hero()->f_mingsheng;
        // Fame grows by a fifth, by at least 10, and never past 100: 20 gains 10, 70 gains 14, and
        // 95 gains only 5. At 100 the gain is 0 and no message appears.
        const int renown = std::min(100 - fame, std::max(roundToInt(float(fame) * 0.2f), 10));
        fame += renown;
        if (renown > 0)
            outcome.gain(QString("名声 +%1").arg(renown));
    }

    Rows<M_XingNang> m_herbs;
    Rows<M_PeiFang> m_recipes;
    Rows<M_Npc> m_strangers;
    QString m_herb;
    QString m_herbName;
    QString m_recipe;
    int m_qty = 0;
};

const EventKind<E_CaoYaoHuanZhuangBei> kind(Events::草药换装备);

} // namespace
} // namespace liunian
