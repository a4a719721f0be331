// Finding a stranger of fitting strength among the level templates. A draw never fails for want of a template
// inside the window: the nearest one that passes the filter stands in.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

#include <functional>

namespace liunian {

// A range of power ratings, both ends included.
struct PowerWindow {
    int lowest = 0;
    int highest = 0;

    static PowerWindow inclusive(int from, int to) { return {from, to}; }
    static PowerWindow between(int above, int below) { return {above + 1, below - 1}; }
    // Strictly between two multiples of a reference power, each rounded down.
    static PowerWindow around(int power, float above, float below);

    bool contains(int power) const { return power >= lowest && power <= highest; }
};

// The same, around the hero's power.
PowerWindow relativeToHero(float above, float below);

using TemplateFilter = std::function<bool(const M_NpcGongLi&)>;

// Whether one draw of several may fall on a template again. Avoiding it, a window that runs short repeats its last.
enum class Repeats { avoided, allowed };

// Exactly the templates inside the window, which may be none.
Rows<M_NpcGongLi> templatesIn(PowerWindow window, const TemplateFilter& filter = {});
// Those of which a draw from the window takes one: the templates inside it, or else the nearest outside.
Rows<M_NpcGongLi> drawCandidates(PowerWindow window, const TemplateFilter& filter = {});
// One of them at random, or the nearest outside. None only if no template at all passes the filter.
Row<M_NpcGongLi> drawTemplate(PowerWindow window, const TemplateFilter& filter = {});
Rows<M_NpcGongLi> drawTemplates(int count, PowerWindow window, const TemplateFilter& filter = {},
                                Repeats repeats = Repeats::avoided);

// A character's own template at a level, or none.
Row<M_NpcGongLi> templateOf(const QString& juesename, int lv);

// A freshly built character from the window, under a random name and the key `id` or a fresh one.
Row<M_Npc> createStranger(PowerWindow window, const TemplateFilter& filter = {}, const QString& id = {});

} // namespace liunian
