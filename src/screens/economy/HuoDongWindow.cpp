/*
 * Offers a row for each destination; a click closes the window, moves the tutorial on and then
 * sets out.
 */
#include "screens/economy/HuoDongWindow.h"

#include "life/portraits.h"
#include "screens/shell/GameTutor.h"
#include "tables/schema/characters.h"

namespace liunian {

void HuoDongWindow::dismiss()
{
    // A second call must not advance the tutorial again.
    if (isClosed())
        return;
    close();
    GameTutor::Next();
}

HuoDongList::Options HuoDongWindow::createOptions()
{
    Options rows;
    for (const Destination& destination : destinations()) {
        // The way is copied, since the destination is gone when the click comes.
        const auto go = [this, way = destination.way] {
            dismiss();
            GamePage::ShowDiQuByInfo(way);
        };
        // Every destination needs an npc for its portrait.
        rows.push_back({.title = destination.title,
                        .detail = destination.detail,
                        .icon = "前往",
                        .action = go,
                        .portrait = portraitOf(*destination.way.npc)});
    }
    return rows;
}

} // namespace liunian
