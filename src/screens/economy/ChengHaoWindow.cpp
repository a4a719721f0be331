/*
 * Lists the owned titles after an entry for none, sums their bonuses, and stores the player's pick
 * on the hero. The pick is kept by name, with an empty name for none, and titles() finds the shown
 * entry by comparing names.
 */
#include "screens/economy/ChengHaoWindow.h"

#include "economy/titles.h"
#include "frame/notice.h"
#include "life/attributes.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "screens/economy/MuBiaoPage.h"
#include "tables/schema/hero.h"
#include "tables/schema/world.h"

namespace liunian {

QVariantList ChengHaoWindow::titles() const
{
    const QString& shown = hero()->f_chenghao;
    const auto entry = [](const QString& name, ChengHaoRare grade, bool isShown) {
        return QVariantMap{{"name", name},
                           {"isShown", isShown},
                           {"plaque", "Icon/title/" + enumName(grade) + (isShown ? "" : "_off")}};
    };
    // This entry shifts the list by one against ownedTitles(): entry 0 answers to index -1 in
    // onToggle(), entry 1 to index 0.
    QVariantList entries{entry("无", ChengHaoRare::初级, shown.isEmpty())};
    for (const Row<M_ChengHao>& title : ownedTitles())
        entries << entry(title->f_name, title->f_rare, title->f_name == shown);
    return entries;
}

QStringList ChengHaoWindow::bonuses() const
{
    QStringList lines;
    for (const ShuXingType attribute : allAttributes) {
        if (const int sum = titleBonus(attribute); sum > 0)
            lines << enumName(attribute) + QString(" +%1").arg(sum);
    }
    return lines;
}

void ChengHaoWindow::onToggle(int index)
{
    const Rows<M_ChengHao> owned = ownedTitles();
    // An index past the owned titles leaves the hero unchanged and saves nothing.
    if (index != -1 && !isIndexOf(index, owned))
        return;
    hero()->f_chenghao = index == -1 ? QString() : QString(owned[index]->f_name);
    // The pick must be set before this, or the save would miss it.
    DB::Save();
    refresh();
    refreshScreen<MuBiaoPage>();
    HeroChanged();
}

} // namespace liunian
