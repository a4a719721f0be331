/*
 * Pays the hero for a floor of the tower. getReward looks the floor up in the prize table and
 * calls the entry's function, or falls back on a random draw when no entry names the floor. Both
 * ways end in the same few helpers, which give an item, a title, a piece of gear or jade. The
 * helpers act on the hero directly and return nothing.
 */
#include "encounters/dungeons/tower_rewards.h"

#include "economy/prizes.h"
#include "economy/titles.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian::GameMiJing {
namespace {

using enum ItemRare;
using enum ChengHaoRare;

// The prize table picks a tier by index: 0 for floors 40 and 50, 1 for 110 and 120, 2 for 200 and
// 210. Each name has to equal a recipe's f_chanwuname, or getGear can never draw it.
const std::array<QStringList, 3> weaponTiers{{
    {"凝碧剑", "鱼肠剑", "巨阙剑", "鸣鸿刀", "昆吾刀", "青龙偃月刀", "绿沉枪", "沥泉枪", "问天枪", "如意盘龙棍",
     "水火囚龙棒", "菩提禅杖", "霹雳雷火弹", "满天星", "极乐神针"},
    {"流云桥", "千般巧掌套", "泪痕剑", "长生剑", "碧玉刀", "霹雳刀", "霸王枪", "涯角枪", "擎天玉柱", "天机棒", "孔雀翎",
     "暴雨梨花针"},
    {"天蚕掌套", "金蝉掌套", "铁手", "真武剑", "倚天剑", "紫薇软剑", "割鹿刀", "屠龙刀", "龙吟枪", "惊夜枪", "绿玉杖",
     "九现神龙", "绣花针", "玉峰针"},
}};

const std::array<QStringList, 3> armourTiers{{
    {"金丝背心", "天罡宝甲", "龙鳞金胄"},
    {"金缕玉衣", "孔雀罗织"},
    {"软猬甲", "乌蚕衣"},
}};

void getItem(const QString& key)
{
    const Row<M_XingNang> stack = AddToXingNang(M_GItem::GetEntity(key), heroKey, 1);
    if (stack->f_type == ItemType::丹药)
        stack->f_redpoint = true;
    announcePrize(key);
}

void getChengHao(const Row<M_ChengHao>& title)
{
    GameResult::Append(grantTitle(title), ResultType::GOOD);
}

// When the hero owns them all, one is granted again, with its bonus.
void getChengHao(ChengHaoRare grade)
{
    Rows<M_ChengHao> titles = drawableTitles(grade);
    // The second search leaves out titles marked f_isspecil, so a repeat is never one of those.
    if (titles.empty())
        titles =
            M_ChengHao::FindEntities([&](const M_ChengHao& row) { return row.f_rare == grade && !row.f_isspecil; });
    // Calls the overload for a title's row, not this function again.
    getChengHao(pick(titles));
}

// The goals of gear obtained count what the hero finds, buys, makes or wins in a fight; the tower's arms are not
// among them.
void getGear(const QStringList& products)
{
    // The draw is among recipes, not names: a product with two recipes has two chances.
    const Row<M_PeiFang> recipe =
        pick(M_PeiFang::FindEntities([&](const M_PeiFang& row) { return products.contains(row.f_chanwuname); }));
    forgeForHero(recipe);
    announcePrize(recipe->f_chanwuname);
}

void getBaoShi(ItemRare grade, int quantity)
{
    giveJade(grade, quantity);
}

void randomReward()
{
    // The roll runs from 0 to 99, so the first band holds 21 values, the next three 20 each and
    // the last 19. A roll of 20 still gives 四阶 jade, 21 already 五阶.
    const int roll = randomInt(0, 100);
    if (roll <= 20)
        getBaoShi(四阶, 1);
    else if (roll <= 40)
        getBaoShi(五阶, 1);
    else if (roll <= 60)
        getChengHao(高级);
    else if (roll <= 80)
        getItem("镇心理气丸");
    else
        getItem(pick(QStringList{"白虎元阳丹", "玄武元阳丹", "朱雀元阳丹", "青龙元阳丹"}));
}

// give is a plain function pointer, so the lambdas in the table cannot capture anything.
struct Prize {
    QList<int> floors;
    void (*give)();
};

// The lambdas run only when a prize is paid, so the title for floor 300 is looked up then and not
// at start-up. If two entries named one floor, the first would win.
const std::vector<Prize> prizes{
    {{10}, [] { getItem("雪参丸"); }},
    {{20, 100, 160}, [] { getItem("无常丹"); }},
    {{30}, [] { getChengHao(初级); }},
    {{40, 50}, [] { getGear(weaponTiers[0]); }},
    {{60}, [] { getGear(armourTiers[0]); }},
    {{70, 170, 260}, [] { getItem("忘尘丹"); }},
    {{80}, [] { getItem("镇心理气丸"); }},
    {{90}, [] { getBaoShi(四阶, 3); }},
    {{110, 120}, [] { getGear(weaponTiers[1]); }},
    {{130}, [] { getGear(armourTiers[1]); }},
    {{140}, [] { getChengHao(中级); }},
    {{150}, [] { getBaoShi(四阶, 5); }},
    {{180, 250, 290}, [] { getItem("九花玉露丸"); }},
    {{190}, [] { getChengHao(高级); }},
    {{200, 210}, [] { getGear(weaponTiers[2]); }},
    {{220}, [] { getGear(armourTiers[2]); }},
    {{230, 270}, [] { getItem("九转灵宝丸"); }},
    {{240}, [] { getBaoShi(五阶, 3); }},
    {{280}, [] { getBaoShi(五阶, 5); }},
    {{300}, [] { getChengHao(M_ChengHao::GetEntity("武林至尊")); }},
};

} // namespace

// The floor is not checked against floorsPerReward: 160 finds its set prize, while 310, or 15,
// gets the random draw.
void getReward(int lv)
{
    const auto prize = std::ranges::find_if(prizes, [&](const Prize& entry) { return entry.floors.contains(lv); });
    if (prize != prizes.end())
        prize->give();
    else
        randomReward();
}

} // namespace liunian::GameMiJing
