/*
 * Gathers what is known of one character into maps and lists for the view. The window holds the
 * character's row and the tab; arts and belongings are looked up by the character's name each time
 * they are read. Changing the tab only refreshes the view.
 */
#include "screens/shell/NPCDetailWindow.h"

#include "economy/item_cell.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "life/rarity_colours.h"
#include "martial/art_display.h"
#include "screens/life/figures.h"
#include "shell/character_detail.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

void showCharacterDetail(const Row<M_Npc>& npc)
{
    // An empty row opens nothing, which the window relies on, since its methods use the row
    // without a test.
    if (npc)
        GameWindow::Show<NPCDetailWindow>(npc);
}

bool NPCDetailWindow::hasTalent() const
{
    // Only characters of the type 普通 show a talent; for others the text stays empty, though a
    // colour is still handed over.
    return m_npc->f_type == JueSeType::普通;
}

bool NPCDetailWindow::hasSpecialTalent() const
{
    return hasTalent() && m_npc->f_rare == NPC_Rare::特殊;
}

QVariantMap NPCDetailWindow::identity() const
{
    return {{"name", fullName(m_npc)},
            {"portrait", portraitOf(*m_npc)},
            {"sect", sectLine(*m_npc)},
            {"power", QString("%1 功力").arg(m_npc->f_gongli)},
            {"fame", QString("名声：%1").arg(m_npc->f_mingsheng)},
            {"chivalry", QString("侠义：%1").arg(m_npc->f_xiayi)},
            {"talent", hasTalent() ? enumName(m_npc->f_rare) : QString()},
            {"talentColor", GetColor(m_npc->f_rare)},
            {"hasTalentHint", hasSpecialTalent()}};
}

QVariantList NPCDetailWindow::attributes() const
{
    return attributeFigures(*m_npc);
}

QVariantList NPCDetailWindow::masteries() const
{
    return masteryFigures(*m_npc, cultivation());
}

QVariantList NPCDetailWindow::skills() const
{
    return skillFigures(*m_npc);
}

QVariantList NPCDetailWindow::arts() const
{
    return listOf(artsOf(m_npc->f_name), [](const Row<M_JSWugong>& known) { return describeArt(*known); });
}

QVariantList NPCDetailWindow::items() const
{
    Rows<M_XingNang> owned = itemsOf(m_npc->f_name);
    // Sorts by falling rarity, then by rising type: rarity 3 of type 2 has the key (-3, 2) and
    // comes before rarity 1 of type 0 with (-1, 0). Items equal in both keep the order in which
    // they were found.
    std::ranges::stable_sort(owned, {},
                             [](const Row<M_XingNang>& item) { return std::pair(-int(item->f_rare), item->f_type); });
    return listOf(owned, [](const Row<M_XingNang>& item) { return itemCell(*item); });
}

void NPCDetailWindow::showTab(int tab)
{
    // A number outside the tabs is ignored and the present tab stays.
    if (tab < Figures || tab > Items)
        return;
    m_tab = tab;
    refresh();
}

void NPCDetailWindow::explainTalent()
{
    // The same test decides whether the view is told of a hint, so a tap on any other talent
    // explains nothing.
    if (!isClosed() && hasSpecialTalent())
        GameResult::Post("拥有「特殊」资质的队友会专注于技艺方面的成长。", ResultType::NORMAL);
}

} // namespace liunian
