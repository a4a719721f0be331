// What the ring of errands gives besides its gold, and the scout's report on a fighter.

#include "dialogue/emphasis.h"
#include "economy/prizes.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "quests/commissions/errands.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian::errands {
namespace {

// The names must equal the recipes' f_chanwuname exactly, since forgePiece finds recipes by them.
// Each weapon list mixes several kinds, and getWuqi narrows it to the hero's.
const QStringList weaponsOfTheSixtieth{"穿云掌套", "碧水剑",     "冷月宝刀", "鸳鸯刀",   "提卢枪",
                                       "火龙枪",   "紫金珊瑚杖", "盘花棍",   "黑血神针", "峨眉刺"};
const QStringList weaponsOfTheNinetieth{"流云桥", "千般巧掌套", "泪痕剑",   "长生剑", "碧玉刀", "霹雳刀",
                                        "霸王枪", "涯角枪",     "擎天玉柱", "天机棒", "孔雀翎", "暴雨梨花针"};
const QStringList armourOfTheSeventieth{"七翎甲", "天王甲"};
const QStringList armourOfTheHundredth{"金缕玉衣", "孔雀罗织"};

// A manual of the grade that the hero has not come by yet, or any of it if he has them all.
void getWugong(ItemRare grade)
{
    Rows<M_JiaoXue> lessons = M_JiaoXue::FindEntities(
        [&](const M_JiaoXue& lesson) { return lesson.f_mijirare == grade && !lesson.f_islearn; });
    // The second search ignores f_islearn, so a hero who has every manual of the grade still gets
    // one, as a duplicate.
    if (lessons.empty())
        lessons = M_JiaoXue::FindEntities([&](const M_JiaoXue& lesson) { return lesson.f_mijirare == grade; });
    const Row<M_JiaoXue> lesson = pick(lessons);
    const Row<M_GItem> manual = lesson ? M_GItem::GetEntity(lesson->f_mijiname) : Row<M_GItem>();
    if (!manual)
        return;
    // The lesson is marked only once its manual has been found, so an entry without an item does
    // not count as come by.
    lesson->f_islearn = true;
    AddToXingNang(manual, heroKey, 1)->f_redpoint = true;
    GameResult::Append("获得了" + manual->f_chnname, ResultType::GOOD);
}

void getItem(const QString& key)
{
    const Row<M_GItem> item = M_GItem::GetEntity(key);
    if (!item)
        return;
    const Row<M_XingNang> stack = AddToXingNang(item, heroKey, 1);
    // Only pills get the red point here; other items are added without it.
    if (item->f_type == ItemType::丹药)
        stack->f_redpoint = true;
    announcePrize(key);
}

// A piece made from one of the recipes of the list whose product passes.
void forgePiece(const QStringList& products, const std::function<bool(const M_PeiFang&)>& fits)
{
    // Both conditions are applied before the draw, so each fitting recipe has its chance, and no
    // draw is lost on a piece that would be refused.
    const Row<M_PeiFang> recipe = pick(M_PeiFang::FindEntities(
        [&](const M_PeiFang& recipe) { return products.contains(recipe.f_chanwuname) && fits(recipe); }));
    // If no recipe fits, for example because the list has no weapon of the hero's kind, nothing is
    // made or announced.
    if (!recipe)
        return;
    awardGear(recipe);
    announcePrize(recipe->f_chanwuname);
}

// A weapon of the kind the hero fights with, from the ring's list.
void getWuqi(const QStringList& products)
{
    // The hero's weapon kind is read when the prize is given, so the prize follows what he fights
    // with at that moment.
    const ItemType kind = GetZhuJueWuQiType();
    forgePiece(products, [&](const M_PeiFang& recipe) { return recipe.f_chanwutype == kind; });
}

void getFangJu(const QStringList& products)
{
    forgePiece(products, [](const M_PeiFang&) { return true; });
}

// The known art of a fighter that is strongest by the measure given, among those that pass.
template <class Measure>
QString bestArt(const QString& owner, const std::function<bool(const M_JSWugong&)>& fits, Measure measure)
{
    QString best;
    // The type is taken from the measure's result, so whole and fractional measures are compared
    // without conversion.
    decltype(measure(std::declval<const M_GWeiLi&>())) most = 0;
    M_JSWugong::ForEachEntity([&](const M_JSWugong& known) {
        if (known.f_juesename != owner || !fits(known))
            return;
        const Row<M_GWuGong> art = M_GWuGong::GetEntity(known.f_wugongname);
        if (!art)
            return;
        // Strength is looked up by the art's grade and the level the fighter has reached, so an
        // art counts for what it is worth now and not at its highest level.
        const Row<M_GWeiLi> strength = M_GWeiLi::FindEntity(
            [&](const M_GWeiLi& row) { return row.f_rare == art->f_rare && row.f_lv == known.f_currentlv; });
        // The comparison is strict: among equals the first one met stays, and an art measuring 0
        // is never named. With no match at all the result is an empty string.
        if (strength && measure(*strength) > most) {
            most = measure(*strength);
            best = art->f_chnname;
        }
    });
    return best;
}

QString strongestAttribute(const M_Npc& npc)
{
    // Ties are settled by the order of the tests: 膂力, 根骨, 体魄, then 身法. With 根骨 and 身法 both at 60
    // and the others lower, the answer is 根骨.
    const int most = std::max({npc.f_lvli, npc.f_gengu, npc.f_shenfa, npc.f_tipo});
    if (npc.f_lvli >= most)
        return "膂力";
    if (npc.f_gengu >= most)
        return "根骨";
    return npc.f_tipo >= most ? "体魄" : "身法";
}

} // namespace

void giveRingPrize(int ring)
{
    if (ring % 10 != 0)
        return;
    // Jade comes in addition to the ring's own prize below: 四阶 at rings 50, 60 and 70, 五阶 from 80
    // on. Ring 80 therefore gives 五阶 jade and a 紫金丹.
    if (ring >= 50)
        giveJade(ring >= 80 ? ItemRare::五阶 : ItemRare::四阶, 1);
    switch (ring) {
    case 10: getWugong(ItemRare::二阶); break;
    case 20: getItem("凝碧丹"); break;
    case 30: getItem("雪参丸"); break;
    case 40: getWugong(ItemRare::三阶); break;
    case 50: getItem("清虚丹"); break;
    case 60: getWuqi(weaponsOfTheSixtieth); break;
    case 70: getFangJu(armourOfTheSeventieth); break;
    case 80: getItem("紫金丹"); break;
    case 90: getWuqi(weaponsOfTheNinetieth); break;
    case 100: getFangJu(armourOfTheHundredth); break;
    default: break;
    }
}

QString getNpcDatanResult(const Row<M_Npc>& npc)
{
    // 江湖 stands for having no house, so such a fighter gets a general phrase; others are named by
    // house and rank.
    const QString identity = npc->f_menpai == MenPai::江湖 ? QString("一名江湖人士")
                                                           : ToShowString(npc->f_menpai) + ToShowString(npc->f_diwei);
    // Inner arts are ranked by the health they give, whereas weapon arts are ranked by average
    // power.
    const QString inner = bestArt(
        npc->f_name, [](const M_JSWugong& known) { return known.f_wugongtype == BingQiType::内功; },
        [](const M_GWeiLi& strength) { return strength.f_hp; });
    // Only arts of the type the fighter's own weapon uses are considered, so a stronger art for
    // another weapon goes unmentioned.
    const QString weapon = bestArt(
        npc->f_name, [&](const M_JSWugong& known) { return known.f_wugongtype == npc->f_bingqitype; },
        [](const M_GWeiLi& strength) { return strength.f_avgweili; });
    return fullName(npc) + "是" + inSpeech(identity) + "，武功" + inSpeech(ToWuGongDesc(npc->f_dengji)) + "，且" +
           inSpeech(strongestAttribute(*npc) + "过人") + "，善使" + inSpeech(npc->f_wuqiname) + "，" +
           inSpeech(weapon) + "和" + inSpeech(inner) + "是" + GetTA(npc->f_sex) + "的看家本领。";
}

} // namespace liunian::errands
