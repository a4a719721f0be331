// A duty to bring the sect goods. The target is a design item and `intparam1` the quantity wanted; the quest counts the
// hero's holding again whenever that may have changed.
#pragma once

#include "quests/sect/SectQuest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tables/schema/world.h"

namespace liunian {

class SupplyQuest : public SectQuest {
protected:
    // The best goods that the hero's rank is asked for.
    static ItemRare highestGrade();
    // An entry of the yearly offer: the verb, the goods, and what they are worth.
    static QString offerLabel(const QString& verb, const Row<M_GItem>& goods, int contribution);
    static bool changesHoldings(const QuestMsg& msg);

    ItemRare giftGrade() const override { return goods()->f_rare; }

    Row<M_GItem> goods() const { return M_GItem::GetEntity(renwu()->f_missiontarget); }
    int wanted() const { return renwu()->f_intparam1; }
    // The hero's first row of the goods that is not worn, or none.
    Row<M_XingNang> stack() const;
    int held() const { return stack() ? stack()->f_qty : 0; }
    bool hasEnough() const { return held() >= wanted(); }

    // Comes first in assign(), since the texts are made of it.
    void order(const Row<M_GItem>& goods, int quantity);
    Row<M_Area> giverArea() const { return M_Area::GetEntity(giver()->f_area); }
    // The journal's counter, and its whole text once enough is held.
    QString countNote() const;
    QString deliveryNote() const;
    // The result line for the goods handed over.
    void reportDelivery() const;
};

} // namespace liunian
