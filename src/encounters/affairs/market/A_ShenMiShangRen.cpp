// A mysterious merchant who sells, for a year, blueprints of recipes that the hero has yet to learn. His wares are
// sold at his counter like any shop's, and vanish with him.

#include "dialogue/emphasis.h"
#include "encounters/affairs/market/stall.h"
#include "encounters/cast.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"

namespace liunian {
namespace {

const QString merchantKey = QStringLiteral("神秘商人");
const QString stockKey = merchantKey + "_shop";

class A_ShenMiShangRen : public Stall {
private:
    bool cast() override
    {
        QSet<QString> drawings;
        M_PeiFang::ForEachEntity([&](const M_PeiFang& recipe) {
            if (recipe.f_canbuy && !recipe.f_islearned && !recipe.f_tuzhi.isEmpty())
                drawings << recipe.f_tuzhi;
        });
        m_blueprints = M_GItem::FindEntities(
            [&](const M_GItem& item) { return item.f_type == ItemType::图纸 && drawings.contains(item.f_usestring); });
        return !drawings.isEmpty() && !M_Npc::GetEntity(merchantKey) && findStalls();
    }

    int weight() const override { return 35; }

    void stage() override
    {
        const int wanted = randomInt(6, 11);
        const int finest = stock(ofGrade(ItemRare::五阶), wanted / 4);
        const int fine = stock(ofGrade(ItemRare::四阶), (wanted - finest) / 5);
        const Rows<M_GItem> common = ofGrade(ItemRare::三阶);
        stock(common.empty() ? m_blueprints : common, wanted - finest - fine);

        // Under his own key, which his counter and his arts follow.
        setUp("神秘", "商人", JueSeType::商人, merchantKey);
        const QString rumour = "有" + inRumour("神秘商人") + "在" + inRumour(placeAndDistrict(area())) + "一带出现。";
        createRow("神秘商人", rumour)->f_missiontarget = merchantKey;
    }

    Rows<M_GItem> ofGrade(ItemRare grade) const
    {
        Rows<M_GItem> found = m_blueprints;
        std::erase_if(found, [&](const Row<M_GItem>& item) { return item->f_rare != grade; });
        return found;
    }

    // Up to `count` different blueprints of the list. Returns how many.
    static int stock(Rows<M_GItem> candidates, int count)
    {
        const int stocked = std::min(count, int(candidates.size()));
        for (int n = 0; n < stocked; ++n) {
            const auto drawn = candidates.begin() + randomInt(0, int(candidates.size()));
            AddToXingNang(*drawn, stockKey, 1);
            candidates.erase(drawn);
        }
        return stocked;
    }

    // His counter opens from the ordinary talk.
    void meet(const Row<M_Npc>&, QuestDialogueInfo& info) const override { info.variables["isjiaoyi"] = true; }

    void clearStage() override
    {
        M_XingNang::ForEachEntity([](const Row<M_XingNang>& item) {
            if (item->f_juesename == stockKey)
                item.Delete();
        });
        Stall::clearStage();
    }

    Rows<M_GItem> m_blueprints;
};

const AffairKind<A_ShenMiShangRen> kind(AffairType::神秘商人);

} // namespace
} // namespace liunian
