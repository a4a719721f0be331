/*
 * Makes items of one craft from the recipes the hero has learnt. A tab fills m_recipes, a tap
 * picks m_currentPeiFang, and shengchan() produces it and keeps the outcome in m_made. Choosing a
 * tab or a recipe clears that outcome, so it is never shown beside another recipe. What is needed
 * and what is at hand are asked anew on each read.
 */
#include "screens/economy/ShengchanWindow.h"

#include "economy/item_cell.h"
#include "economy/item_description.h"
#include "economy/life_skills.h"
#include "economy/materials.h"
#include "economy/production.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "frame/notice.h"
#include "life/hero.h"
#include "screens/economy/ItemDetailWindow.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"

namespace liunian {

// Someone who has no craft lends the hero a forge.
ShengchanWindow::ShengchanWindow(ShengChanType craft)
    : m_craft(craft == ShengChanType::无 ? ShengChanType::锻造 : craft)
{
    // Fills the first tab. A craft without recipe groups leaves the list empty and nothing chosen.
    onToggle(0);
}

QString ShengchanWindow::craft() const
{
    return enumName(m_craft);
}

QStringList ShengchanWindow::tabs() const
{
    QStringList labels;
    for (const RecipeGroup& group : recipeGroups(m_craft))
        labels << group.label;
    return labels;
}

QVariantList ShengchanWindow::cells() const
{
    return listOf(m_recipes, [](const Row<M_PeiFang>& recipe) { return itemCell(*recipe); });
}

int ShengchanWindow::chosen() const
{
    return positionOf(m_currentPeiFang, m_recipes);
}

// The level only informs the view: a party at 3 facing a recipe of 5 sets isTooHard, while
// canStart() looks at the materials alone.
QVariantMap ShengchanWindow::detail() const
{
    if (!m_currentPeiFang)
        return {};
    const M_PeiFang& recipe = *m_currentPeiFang;
    const int level = partyLevel(m_craft);
    QVariantMap detail = itemDetail(recipe, Verbosity::Brief);
    detail.insert({{"cell", itemCell(*M_GItem::GetEntity(recipe.f_chanwuname), QString::number(recipe.f_chanwuqty))},
                   {"needLevel", "需要" + craft() + QString("等级：%1级").arg(recipe.f_needlv)},
                   {"partyLevel", QString("队伍累计等级：%1级").arg(level)},
                   {"isTooHard", level < recipe.f_needlv},
                   {"materials", materialCells(materialsOf(recipe))}});
    return detail;
}

int ShengchanWindow::actionPoints() const
{
    return hero()->f_xingdongli;
}

bool ShengchanWindow::canStart() const
{
    return m_currentPeiFang && areAtHand(materialsOf(*m_currentPeiFang));
}

void ShengchanWindow::onToggle(int index)
{
    const std::vector<RecipeGroup> groups = recipeGroups(m_craft);
    if (!isIndexOf(index, groups))
        return;
    m_tab = index;
    m_recipes = learntRecipes(groups[index]);
    // The old choice belongs to the list just replaced, so the player has to pick again.
    m_currentPeiFang = nullptr;
    m_made.clear();
    refresh();
}

void ShengchanWindow::xuanzetuzhi(int index)
{
    if (!isIndexOf(index, m_recipes))
        return;
    m_currentPeiFang = m_recipes[index];
    m_made.clear();
    refresh();
}

void ShengchanWindow::shengchan()
{
    if (isClosed() || !canStart())
        return;
    produce(m_currentPeiFang);
    // Taken right after the making and before refresh(), so that the view reads the new outcome.
    // The recipe stays chosen and can be made again while materials last.
    m_made = GameResult::Take();
    refresh();
    HeroChanged();
}

void ShengchanWindow::showcailiao(int index)
{
    const Materials materials = m_currentPeiFang ? materialsOf(*m_currentPeiFang) : Materials();
    if (!isIndexOf(index, materials))
        return;
    const Material& material = materials[index];
    // The first material opens as the hero's own item when there is one at hand, taking the first
    // source. The others, and a first material without sources, open as the design item.
    if (index == 0 && !material.sources.empty())
        GameWindow::Show<ItemDetailWindow>(material.sources.front());
    else
        GameWindow::Show<ItemDetailWindow>(material.item);
}

void ShengchanWindow::showchengpin()
{
    if (m_currentPeiFang)
        GameWindow::Show<ItemDetailWindow>(m_currentPeiFang);
}

} // namespace liunian
