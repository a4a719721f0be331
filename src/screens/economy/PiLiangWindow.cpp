/*
 * Lists the kinds and grades with their ticks and passes the order to mark on to the open trade
 * window. A tick is stored on its row as soon as it is toggled, so dismissing the window keeps the
 * ticks but marks no goods.
 */
#include "screens/economy/PiLiangWindow.h"

#include "economy/bulk_sale.h"
#include "engine/rich_text.h"
#include "life/rarity_colours.h"
#include "screens/economy/JiaoYiWindow.h"
#include "tables/schema/belongings.h"

namespace liunian {

QVariantList PiLiangWindow::ticks() const
{
    return listOf(M_PiLiangSelect::FindEntities(), [](const Row<M_PiLiangSelect>& tick) {
        const bool isGrade = tick->f_type == PiLiangType::Rare;
        return QVariantMap{{"index", tick->Index()},
                           {"type", enumName(tick->f_type)},
                           {"batch", batchOf(*tick)},
                           {"label", isGrade ? colored(labelOf(*tick), DarkColor(tick->f_itemrare)) : labelOf(*tick)},
                           {"isOn", tick->f_selected}};
    });
}

// The index is the row's own Index(), as ticks() hands it out, and not a position in the list.
void PiLiangWindow::onToggle(int index)
{
    if (const auto tick = M_PiLiangSelect::GetEntity(index)) {
        setTick(*tick, !tick->f_selected);
        refresh();
    }
}

void PiLiangWindow::confirm()
{
    if (JiaoYiWindow* trade = findScreen<JiaoYiWindow>(); trade && !isClosed())
        trade->PiLiangSelect();
    close();
}

} // namespace liunian
