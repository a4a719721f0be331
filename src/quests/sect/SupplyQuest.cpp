/*
 * Helpers for duties that ask for goods: order() writes the item's key and the quantity into the
 * quest's row, and the counting and the texts read them back from there. Nothing is cached, so
 * each count reflects what the hero holds at that moment.
 */
#include "quests/sect/SupplyQuest.h"

#include "dialogue/emphasis.h"
#include "frame/GameResult.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

ItemRare SupplyQuest::highestGrade()
{
    const DiWei rank = hero()->f_diwei;
    // The grade's number is one below the rank's, so rank 3 gives grade 2. Ranks outside the
    // range, both ends included, fall back to the first grade.
    return rank >= DiWei::入门弟子 && rank <= DiWei::护法 ? ItemRare(int(rank) - 1) : ItemRare::一阶;
}

QString SupplyQuest::offerLabel(const QString& verb, const Row<M_GItem>& goods, int contribution)
{
    return QString("%1「%2」<size=60>  [em7]%3贡献[/em7]</size>").arg(verb, goods->f_chnname).arg(contribution);
}

bool SupplyQuest::changesHoldings(const QuestMsg& msg)
{
    return QStringList{"采集", "生产", "购买", "出售"}.contains(msg.message);
}

// Null when the hero has no such row, which held() turns into a count of 0.
Row<M_XingNang> SupplyQuest::stack() const
{
    return M_XingNang::FindEntity([&key = renwu()->f_missiontarget](const M_XingNang& item) {
        return item.f_daojuname == key && item.f_juesename == heroKey && !item.f_iseuipped;
    });
}

void SupplyQuest::order(const Row<M_GItem>& goods, int quantity)
{
    renwu()->f_missiontarget = goods->f_name;
    renwu()->f_intparam1 = quantity;
}

QString SupplyQuest::countNote() const
{
    return goods()->f_chnname + ":" + tally(held(), wanted());
}

QString SupplyQuest::deliveryNote() const
{
    return "已经获得了足够的" + inJournal(goods()->f_chnname) + "了，返回" +
           inJournal(enumName(giverArea()->f_didian)) + "向" + inJournal(fullName(giver())) + "报告任务。" +
           countNote();
}

// Writes the line only and takes nothing from the hero's holding. It names the quantity ordered,
// not the quantity held.
void SupplyQuest::reportDelivery() const
{
    GameResult::Append(QString("失去了 「%1」×%2").arg(goods()->f_chnname).arg(wanted()), ResultType::BAD);
}

} // namespace liunian
