/*
 * Recognises standard recipes by an exact match of f_tuzhi against a fixed list of names, built
 * once on the first call.
 */
#include "encounters/events/goods/standard_gear.h"
#include "tables/schema/items.h"

namespace liunian {

bool isStandardGear(const M_PeiFang& recipe)
{
    static const QStringList drawings{"刺拳", "指虎", "刃爪", "长剑", "短剑",   "重剑", "长刀",
                                      "腰刀", "朴刀", "花枪", "大枪", "钩镰枪", "长棍", "齐眉棍",
                                      "禅杖", "飞弹", "飞镖", "飞针", "软甲",   "皮甲", "札甲"};
    return drawings.contains(recipe.f_tuzhi);
}

} // namespace liunian
