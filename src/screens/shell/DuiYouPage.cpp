/*
 * Shows the party as cards and opens the talk with the one tapped. Cards, count and taps each read
 * teammates() afresh, so the page keeps no list of its own.
 */
#include "screens/shell/DuiYouPage.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/party.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "life/rarity_colours.h"
#include "screens/shell/HelpWindow.h"
#include "shell/GamePage.h"
#include "tables/schema/characters.h"

namespace liunian {

void GamePage::ShowDuiYou()
{
    open<DuiYouPage>();
}

// Each full 25 points fill a quarter, and a heart takes four. At 130 there are 5 quarters: the
// first heart gets 4, the second 5 - 4 = 1, and the third 5 - 8 = -3, clamped to 0. From 300 on
// all three are full.
QList<int> DuiYouPage::heartsFor(int qinmidu)
{
    constexpr int intimacyPerQuarter = 25;
    QList<int> hearts;
    for (int heart = 0; heart < heartCount; ++heart)
        hearts << std::clamp(qinmidu / intimacyPerQuarter - 4 * heart, 0, 4);
    return hearts;
}

QVariantList DuiYouPage::cards() const
{
    return listOf(teammates(), [](const Row<M_Npc>& npc) {
        return QVariantMap{{"name", fullName(npc)},
                           {"portrait", portraitOf(*npc)},
                           {"hearts", listOf(heartsFor(npc->f_qinmidu), [](int quarters) { return quarters; })},
                           {"talent", enumName(npc->f_rare)},
                           {"talentColor", GetColor(npc->f_rare)},
                           {"weapon", "Icon/weapon/" + enumName(npc->f_bingqitype)}};
    });
}

QString DuiYouPage::count() const
{
    return QString("%1/%2").arg(teammates().size()).arg(largestParty);
}

void DuiYouPage::talkWithDuiyou(int index)
{
    // Taken once, so that the index is checked against the very list it is used on.
    const Rows<M_Npc> party = teammates();
    if (!isClosed() && isIndexOf(index, party))
        GameDialogue::TalkStart(party[index]);
}

void DuiYouPage::showHelp()
{
    if (!isClosed())
        GameWindow::Show<HelpWindow>(HelpType::队友);
}

} // namespace liunian
