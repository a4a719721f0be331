/*
 * Selects character templates by power and turns them into strangers. A draw first collects the
 * templates inside the window and falls back to the nearest one outside, so with a positive count
 * it comes back empty only if no template passes the filter. An empty filter accepts all rows.
 */
#include "life/power_windows.h"

#include "engine/numbers.h"
#include "engine/random.h"
#include "life/characters.h"
#include "life/hero.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"

#include <algorithm>

namespace liunian {
PowerWindow PowerWindow::around(int power, float above, float below)
{
    // `above` gives the lower bound and `below` the upper: power 1000 with 0.5 and 1.5 gives 500
    // and 1500.
    return between(floorToInt(float(power) * above), floorToInt(float(power) * below));
}

PowerWindow relativeToHero(float above, float below)
{
    return PowerWindow::around(hero()->f_gongli, above, below);
}

Rows<M_NpcGongLi> drawCandidates(PowerWindow window, const TemplateFilter& filter)
{
    auto inside = templatesIn(window, filter);
    if (!inside.empty())
        return inside;

    const auto others = M_NpcGongLi::FindEntities([&](const M_NpcGongLi& row) { return !filter || filter(row); });
    if (others.empty())
        return {};
    // The larger difference is the distance to the window. For 100 to 200, a template of 80 is 20
    // away and one of 230 is 30 away, so 80 is chosen.
    return {std::ranges::min(others, {}, [&](const Row<M_NpcGongLi>& row) {
        return std::max(window.lowest - row->f_gongli, row->f_gongli - window.highest);
    })};
}

Rows<M_NpcGongLi> templatesIn(PowerWindow window, const TemplateFilter& filter)
{
    return M_NpcGongLi::FindEntities(
        [&](const M_NpcGongLi& row) { return window.contains(row.f_gongli) && (!filter || filter(row)); });
}

Row<M_NpcGongLi> drawTemplate(PowerWindow window, const TemplateFilter& filter)
{
    const auto drawn = drawTemplates(1, window, filter);
    return drawn.empty() ? Row<M_NpcGongLi>() : drawn.front();
}

Rows<M_NpcGongLi> drawTemplates(int count, PowerWindow window, const TemplateFilter& filter, Repeats repeats)
{
    auto candidates = drawCandidates(window, filter);
    Rows<M_NpcGongLi> drawn;
    while (int(drawn.size()) < count && !candidates.empty()) {
        const auto choice = candidates.begin() + randomInt(0, int(candidates.size()));
        drawn.push_back(*choice);
        // The last candidate stays in, so the count is still met: three draws from two templates
        // give both, then the one left again. The choice is copied out first because erasing
        // invalidates the iterator.
        if (repeats == Repeats::avoided && candidates.size() > 1)
            candidates.erase(choice);
    }
    return drawn;
}

Row<M_NpcGongLi> templateOf(const QString& juesename, int lv)
{
    return M_NpcGongLi::FindEntity(
        [&](const M_NpcGongLi& row) { return row.f_lv == lv && row.f_juesename == juesename; });
}

Row<M_Npc> createStranger(PowerWindow window, const TemplateFilter& filter, const QString& id)
{
    // An empty draw passes through createNPC as none, so naming has to wait for the test.
    auto stranger = createNPC(drawTemplate(window, filter), id);
    if (stranger)
        RandomName(stranger);
    return stranger;
}

} // namespace liunian
