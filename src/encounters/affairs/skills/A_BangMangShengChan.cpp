// A stranger who needs a hand forging, brewing pills or tailoring, in a craft in which the hero is still weak. Helping
// costs an action point, and pays in the piece made and in experience.

#include "dialogue/emphasis.h"
#include "economy/prizes.h"
#include "encounters/affairs/market/stall.h"
#include "encounters/affairs/skills/helping.h"
#include "encounters/cast.h"
#include "engine/random.h"
#include "life/EXP.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

struct Craft {
    int M_ZhuJue::*skill;
    std::optional<ItemType> goods; // None for a weapon, whose kind follows the hero's.
};

const std::array crafts{Craft{&M_ZhuJue::f_duanzao, {}}, Craft{&M_ZhuJue::f_liandan, ItemType::丹药},
                        Craft{&M_ZhuJue::f_caifeng, ItemType::防具}};

// Levels 0 and 1 both ask for 二阶, level 2 for 三阶, and 3 or more for 四阶.
ItemRare wantedAt(int level)
{
    using enum ItemRare;
    return level >= 3 ? 四阶 : level == 2 ? 三阶 : 二阶;
}

// Pills and armour have verbs of their own; everything else counts as forged, which covers
// whichever weapon kind the hero uses.
QString verbFor(ItemType goods)
{
    return goods == ItemType::丹药 ? "炼制" : goods == ItemType::防具 ? "缝制" : "打造";
}

// cast() collects recipes by craft, stage() settles on one and writes its key into the row, and
// meet() and make() work from that key. The product and the verb are both derived from the recipe,
// so the talk and the reward refer to the same piece.
class A_BangMangShengChan : public Helping {
public:
    KindScript script() const override { return {.conversations = {"A_BangMangShengChan"}}; }

private:
    bool cast() override
    {
        m_recipes.clear();
        for (const Craft& craft : crafts) {
            const int level = (*hero()).*craft.skill;
            if (level > helpedUpTo)
                continue;
            // A craft without fixed goods takes the hero's weapon kind as it is now. The recipe is
            // chosen from this, so a later change of weapon does not alter the piece asked for.
            const ItemType goods = craft.goods.value_or(GetZhuJueWuQiType());
            Rows<M_PeiFang> recipes = M_PeiFang::FindEntities([&](const M_PeiFang& recipe) {
                // The recipe must name a f_tuzhi, and its product must exist as an item, since
                // product() is read without a check in stage(), meet() and make().
                return recipe.f_chanwurare == wantedAt(level) && recipe.f_chanwutype == goods &&
                       !recipe.f_tuzhi.isEmpty() && M_GItem::GetEntity(recipe.f_chanwuname);
            });
            // Only crafts with a recipe are kept, so the double pick in stage() does not meet an
            // empty list.
            if (!recipes.empty())
                m_recipes.push_back(std::move(recipes));
        }
        m_areas = freeAreas();
        return !m_recipes.empty() && !m_areas.empty() && !faces(false).empty();
    }

    int weight() const override { return 21; }

    void stage() override
    {
        // First a craft, then a recipe within it, so the number of recipes does not weigh on which
        // craft comes up.
        const Row<M_PeiFang> recipe = pick(pick(m_recipes));
        const Row<M_Npc> helped = stranger(false);
        // The area comes before the rumour, which names the stranger's district through
        // districtOf().
        helped->f_area = pick(m_areas)->f_name;
        const QString rumour = inRumour(districtOf(*helped)) + "的" + inRumour(helped->f_xing + helped->f_ming) +
                               "正在寻找能够协助生产" + inRumour(product(*recipe)->f_chnname) + "的帮手。";
        const Row<M_ShiJian> row = createRow("帮忙生产", rumour);
        row->f_missiontarget = helped->f_name;
        row->f_strparam1 = recipe->f_name;
    }

    static Row<M_GItem> product(const M_PeiFang& recipe) { return M_GItem::GetEntity(recipe.f_chanwuname); }
    Row<M_PeiFang> recipe() const { return M_PeiFang::GetEntity(shiJian()->f_strparam1); }

    void meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) const override
    {
        openConversation(info, "A_BangMangShengChan",
                         {{"itemname", product(*recipe())->f_chnname},
                          {"dongci", verbFor(recipe()->f_chanwutype)},
                          {"scenery", sceneryOf(*npc)}});
    }

    const Keys& keys() const override
    {
        static const Keys table{{"帮忙生产结果", &A_BangMangShengChan::make}};
        return table;
    }

    void make(QuestDialogueInfo& info)
    {
        const Row<M_PeiFang> made = recipe();
        Outcome outcome;
        // Pills go into the bag in the quantity the recipe yields. Armour and weapons are handed
        // to awardGear(), which works from the recipe and not from the finished item.
        if (made->f_chanwutype == ItemType::丹药)
            AddToXingNang(product(*made), heroKey, made->f_chanwuqty);
        else
            awardGear(made);
        outcome.gain("得到了「" + product(*made)->f_chnname + "」");
        EXP::GetEXP(hero());
        // Comes last, when the outcome already holds the line for the piece and the experience has
        // been given.
        spendEffort(outcome, info);
    }

    std::vector<Rows<M_PeiFang>> m_recipes;
    // The free districts found by cast(), from which stage() picks the stranger's place.
    Rows<M_Area> m_areas;
};

const AffairKind<A_BangMangShengChan> kind(AffairType::帮忙生产);

} // namespace
} // namespace liunian
