/*
 * Prepares arts, battle states and chains for display, as maps of texts, colours, picture paths
 * and bar widths. An art is described from its design, and a known art adds its levels to the same
 * map. For chains, heroChains() gathers the standings from the hero's arts and gear, litLevels()
 * decides how many levels of a standing are in force, and describeStanding() puts that number
 * beside the count. describeChain() takes such a number to mark the levels in the full list.
 */
#include "martial/art_display.h"

#include "engine/Screen.h"
#include "engine/rich_text.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/rarity_colours.h"
#include "martial/art_training.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

QString coverOf(const M_GWuGong& art)
{
    // Two picture paths in one string, parted by a bar: the first follows the grade, the second
    // the kind of art.
    return QString("Texture/ostrel/秘笈r%1|Texture/ostrel/%2icon").arg(int(art.f_rare)).arg(GetWuGongType(art.f_type));
}

QVariantList chainMarks(const M_GWuGong& art)
{
    QVariantList marks;
    // One sect and two styles at most. A field set to 无 yields a null row and leaves no mark, so
    // the list may be empty.
    for (const auto& chain : {chainOf(art.f_liansuo_mp), chainOf(art.f_liansuo_fg1), chainOf(art.f_liansuo_fg2)}) {
        if (chain)
            marks.append(QVariantMap{{"name", chain->f_chnname}, {"picture", chainPicture(*chain)}});
    }
    return marks;
}

QString getBuffColor(BuffType buff)
{
    // Relies on the order of BuffType, as WuGongBuff::isDebuff does: green up to 聚气, red beyond
    // it.
    return buff == BuffType::NO ? "#323232" : buff <= BuffType::聚气 ? "#13850A" : "#C80C0C";
}

QString getBuffStr(BuffType buff, int layer)
{
    if (buff == BuffType::NO)
        return " 无";
    // A layer of 0 or less leaves the bare name, without brackets.
    return " " + enumName(buff) + (layer > 0 ? QString("（%1）").arg(layer) : QString());
}

// The widths of the level bars, which together are about 50 wide.
QVariantList barWidths(LianSuoType layout)
{
    using enum LianSuoType;
    switch (layout) {
    case LT_1:
    case LT_2: return {50};
    case LT_246:
    case LT_369: return {16, 16, 16};
    case LT_23: return {36, 18};
    case LT_35: return {33, 22};
    default: return {25, 25};
    }
}

} // namespace

QString levelName(int lv)
{
    return "第" + ToChnNum(lv) + "重";
}

QString experienceNeeded(int cost)
{
    const QString text = QString("所需经验 %1").arg(cost);
    // Having exactly the cost is enough and stays uncoloured.
    return hero()->f_wxexp < cost ? colored(text, "#A0373A") : text;
}

QString weaponIconOf(BingQiType bingqi)
{
    return "Icon/weapon/" + enumName(bingqi);
}

QString stateIconOf(BuffType buff)
{
    return "Icon/state/" + enumName(buff);
}

QString stateLabel(BuffType buff, int layer)
{
    // getBuffStr() begins its text with a space, which a label standing alone has to lose.
    return colored(getBuffStr(buff, layer).trimmed(), getBuffColor(buff));
}

QVariantMap describeArt(const M_GWuGong& art, bool learned)
{
    return {{"name", art.f_chnname},
            {"color", DarkColor(art.f_rare)},
            {"grade", enumName(art.f_rare)},
            {"kind", GetWuGongType(art.f_type)},
            {"cover", coverOf(art)},
            {"weapon", weaponIconOf(art.f_type)},
            {"chains", chainMarks(art)},
            {"learned", learned},
            {"level", ""}};
}

QVariantMap describeArt(const M_JSWugong& known)
{
    // The plain description leaves "level" empty for this to replace. The two level numbers are
    // present for a known art only.
    QVariantMap art = describeArt(*artOf(known));
    art["level"] = levelName(known.f_currentlv);
    art["currentlv"] = known.f_currentlv;
    art["maxlv"] = known.f_maxlv;
    return art;
}

QVariantMap describeState(BuffType buff, int layer)
{
    const bool isState = buff != BuffType::NO;
    // NO still gets a text and a colour, but an empty icon path and hint.
    return {{"text", getBuffStr(buff, layer)},
            {"color", getBuffColor(buff)},
            {"icon", isState ? stateIconOf(buff) : QString()},
            {"hint", isState ? getDesc(buff, layer) : QString()}};
}

// Gives null for 无. The chain of a style has 无 in f_menpai, so without the first test an art of no
// sect would match it.
Row<M_GLianSuo> chainOf(LianSuo_MP sect)
{
    return M_GLianSuo::FindEntity(
        [&](const M_GLianSuo& row) { return sect != LianSuo_MP::无 && row.f_menpai == sect; });
}

Row<M_GLianSuo> chainOf(LianSuo_FG style)
{
    return M_GLianSuo::FindEntity(
        [&](const M_GLianSuo& row) { return style != LianSuo_FG::无 && row.f_fengge == style; });
}

QString chainPicture(const M_GLianSuo& chain)
{
    return "Texture/fengge/" + chain.f_png;
}

int litLevels(const ChainStanding& standing)
{
    // The sectless chain counts the other way: it lapses when there are too many.
    const bool hasLapsed =
        standing.row->f_qtytype == LianSuoType::LT_1 && standing.count > standing.row->f_qty && !standing.hasJiChu;
    // With an f_qty of 3, a fourth art puts out an LT_1 chain, unless hasJiChu holds. Otherwise
    // the row's own level says how many are lit.
    return hasLapsed ? 0 : standing.row->f_lv;
}

QVariantMap describeStanding(const ChainStanding& standing)
{
    const M_GLianSuo& row = *standing.row;
    // Other chains stop at the next goal, so 7 towards 6 reads 6/6. An LT_1 chain shows its true
    // count, because going over the number is what makes it lapse.
    const int count = row.f_qtytype == LianSuoType::LT_1 ? standing.count : std::min(standing.count, row.f_nextqty);
    return {{"name", row.f_chnname},
            {"picture", chainPicture(row)},
            {"count", QString("%1/%2").arg(count).arg(row.f_nextqty)},
            {"bars", barWidths(row.f_qtytype)},
            {"lit", litLevels(standing)}};
}

QVariantMap describeChain(const M_GLianSuo& chain, int litLevels)
{
    // The levels of one chain are separate rows that share f_name, so any one of them serves to
    // find the rest; they are listed from the lowest up.
    const Rows<M_GLianSuo> levels =
        M_GLianSuo::FindEntities([&](const M_GLianSuo& row) { return row.f_name == chain.f_name; },
                                 [](const M_GLianSuo& a, const M_GLianSuo& b) { return a.f_lv < b.f_lv; });
    const auto describeLevel = [&](const Row<M_GLianSuo>& level) {
        // Levels light up from the bottom: a litLevels of 2 marks levels 1 and 2 and leaves 3
        // dark.
        return QVariantMap{{"qty", level->f_qty}, {"desc", level->f_desc}, {"isLit", level->f_lv <= litLevels}};
    };
    return {{"name", chain.f_chnname},
            {"picture", chainPicture(chain)},
            {"desc", chain.f_menpai == LianSuo_MP::无 ? "学会指定数量此风格的不同武功触发连锁效果。"
                                                      : "学会指定数量此门派的不同武功触发连锁效果。"},
            {"levels", listOf(levels, describeLevel)}};
}

std::vector<ChainStanding> heroChains()
{
    return shownChains(heroArts(), equippedGear(*hero()));
}

} // namespace liunian
