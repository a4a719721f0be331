/*
 * Turns the three material slots of a recipe or an inscription into a list of materials, each tied
 * to the hero's bag rows that can supply it. That one list then serves the check, the display and
 * the spending: areAtHand compares stock with need, materialCells shows both, and consume takes
 * from the same rows. consume makes no check of its own, so areAtHand has to come first.
 */
#include "economy/materials.h"

#include "economy/bag.h"
#include "economy/item_cell.h"
#include "engine/Screen.h"
#include "engine/rich_text.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"

namespace liunian {

namespace {

// Works for both tables because it relies only on the f_cailiao fields that they name alike.
template <class Rule>
Materials gather(const Rule& rule, const Row<M_XingNang>& spared)
{
    const std::pair<QString, int> wanted[] = {{rule.f_cailiao1, rule.f_cailiao1qty},
                                              {rule.f_cailiao2, rule.f_cailiao2qty},
                                              {rule.f_cailiao3, rule.f_cailiao3qty}};
    Materials materials;
    for (const auto& want : wanted) {
        // An unused slot adds no entry, so the first filled slot counts as the first material.
        if (want.first.isEmpty())
            continue;
        // Worn pieces and the spared row are left out here, so they neither count as stock nor get
        // used up.
        const auto isSource = [&](const M_XingNang& row) {
            return row.f_daojuname == want.first && row.f_juesename == heroKey && !row.f_iseuipped &&
                   row.handle() != spared;
        };
        Material material{M_GItem::GetEntity(want.first), want.second, M_XingNang::FindEntities(isSource)};
        // Only the first material may be made up of several pieces of equipment.
        const bool spansRows = materials.empty() && isZhuangBei(material.item->f_type);
        // With one row kept, stock() and consume() both see that row alone.
        if (!spansRows && material.sources.size() > 1)
            material.sources.resize(1);
        materials.push_back(std::move(material));
    }
    return materials;
}

} // namespace

int Material::stock() const
{
    int total = 0;
    for (const Row<M_XingNang>& source : sources)
        total += source->f_qty;
    return total;
}

Materials materialsOf(const M_PeiFang& recipe)
{
    return gather(recipe, nullptr);
}

Materials materialsOf(const M_GMingKe& inscription, const Row<M_XingNang>& piece)
{
    return gather(inscription, piece);
}

bool areAtHand(const Materials& materials)
{
    return std::ranges::all_of(materials, [](const Material& material) { return material.stock() >= material.needed; });
}

void consume(const Materials& materials)
{
    for (const Material& material : materials) {
        int owed = material.needed;
        for (const Row<M_XingNang>& source : material.sources) {
            // With 3 owed and rows of 1 and 5, this takes 1 and then 2; once nothing is owed,
            // further rows give 0.
            const int taken = std::min(owed, source->f_qty);
            owed -= taken;
            takeFromStack(source, taken);
        }
    }
}

QVariantList materialCells(const Materials& materials)
{
    return listOf(materials, [](const Material& material) {
        const QString stock = QString::number(material.stock());
        const QString shown = material.stock() < material.needed ? colored(stock, "#C8201C") : stock;
        return itemCell(*material.item, shown + '/' + QString::number(material.needed));
    });
}

} // namespace liunian
