// The occasions on which the player picks an item from the bag: what is on offer, and what picking it does.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

#include <functional>

namespace liunian {

struct ItemChoice {
    // The product that the sect has ordered: takes it, then sends "门派生产选择确认".
    static ItemChoice sectOrder(const Row<M_PeiFang>& recipe);
    // One of these rows: sends `message` with the row's name, and leaves it to the quest to take it.
    static ItemChoice forQuest(const Rows<M_XingNang>& items, const QString& title, const QString& message);
    // A piece for the engraving page.
    static ItemChoice forEngraving();

    struct Tab {
        QString label;
        Rows<M_XingNang> items;
    };

    QString title;
    QString verb;
    QString portrait;
    QString hint;
    QString emptyText;
    std::vector<Tab> tabs;
    int quantityNeeded = 1;
    bool staysOpen = false;
    // Returns whether the item was accepted.
    std::function<bool(const Row<M_XingNang>&)> act;
    // When the player closes the window; it hears whether anything was accepted.
    std::function<void(bool)> leave;
};

// Opens the window in which the player makes the choice.
void openItemChoice(ItemChoice choice);

} // namespace liunian
