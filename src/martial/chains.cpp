/*
 * Turns a fighter's known arts and gear into the chain levels that they reach. Counts tallies
 * sects and styles and settles the two chains that act on the others; standingOf() then measures a
 * chain against its levels, highest first, so that the first fit is the best. reachedChains() and
 * shownChains() both start from Counts and differ in how they treat 桃花岛, 基础 and 江湖. Nothing is
 * kept between calls.
 */
#include "martial/chains.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

// Counts by key, in the order in which the keys were first met. 无 belongs to no chain.
template <class Key>
struct Tally {
    void add(Key key)
    {
        if (key == Key::无)
            return;
        // A linear search over a vector keeps the order of first meeting, which a map sorted by
        // key would lose.
        const auto known = std::ranges::find(counts, key, &std::pair<Key, int>::first);
        if (known == counts.end())
            counts.emplace_back(key, 1);
        else
            ++known->second;
    }

    int of(Key key) const
    {
        const auto known = std::ranges::find(counts, key, &std::pair<Key, int>::first);
        return known == counts.end() ? 0 : known->second;
    }

    std::vector<std::pair<Key, int>> counts;
};

bool isHigher(const M_GLianSuo& a, const M_GLianSuo& b)
{
    return a.f_lv > b.f_lv;
}

Rows<M_GLianSuo> levelsOf(LianSuo_MP sect)
{
    return M_GLianSuo::FindEntities([&](const M_GLianSuo& row) { return row.f_menpai == sect; }, isHigher);
}

Rows<M_GLianSuo> levelsOf(LianSuo_FG style)
{
    return M_GLianSuo::FindEntities([&](const M_GLianSuo& row) { return row.f_fengge == style; }, isHigher);
}

template <class Key>
ChainStanding standingOf(Key key, int count, int taohuadaolv)
{
    if (count == 0)
        return {};
    for (const Row<M_GLianSuo>& level : levelsOf(key)) {
        // At level 1, 桃花岛 adds one to the count for levels that need three or more; at level 2,
        // for those that need two or more. Two arts then reach a level that needs 3 in both cases,
        // but one art reaches a level that needs 2 only in the second.
        const bool isHelped = (taohuadaolv == 1 && level->f_qty > 2) || (taohuadaolv == 2 && level->f_qty > 1);
        const int helped = count + (isHelped ? 1 : 0);
        if (helped >= level->f_qty)
            return {level, helped};
    }
    return {};
}

int levelOf(const ChainStanding& standing)
{
    return standing.row ? standing.row->f_lv : 0;
}

struct Counts {
    Counts(const Rows<M_JSWugong>& wugongs, const Rows<M_XingNang>& zhuangbeis)
    {
        for (const auto& art : wugongs) {
            sects.add(art->f_liansuo_mp);
            styles.add(art->f_liansuo_fg1);
            styles.add(art->f_liansuo_fg2);
        }
        for (const auto& piece : zhuangbeis)
            styles.add(piece->f_mingke_fg);
        // The order matters: 桃花岛 is measured without help, so that it cannot raise itself, and 基础
        // after it, because it can be helped.
        taohuadaolv = levelOf(standingOf(LianSuo_MP::桃花岛, sects.of(LianSuo_MP::桃花岛), 0));
        hasJiChu = levelOf(standingOf(LianSuo_FG::基础, styles.of(LianSuo_FG::基础), taohuadaolv)) > 0;
    }

    Tally<LianSuo_MP> sects;
    Tally<LianSuo_FG> styles;
    int taohuadaolv = 0;
    bool hasJiChu = false;
};

// 江湖 rewards knowing few of its arts: a level's `qty` is the most it allows.
Row<M_GLianSuo> reachedJiangHu(int count, bool hasJiChu)
{
    // If the top level allows 2 arts and the next one 4, three arts reach the next. With hasJiChu
    // the first pass returns the top level at once.
    for (const Row<M_GLianSuo>& level : levelsOf(LianSuo_MP::江湖)) {
        if (hasJiChu || level->f_qty >= count)
            return level;
    }
    return {};
}

Rows<M_XingNang> gearOf(std::initializer_list<QString> uids)
{
    return M_XingNang::FindEntities([&](const M_XingNang& item) {
        // Without the test for an empty uid, an empty slot would match every row that has none.
        return !item.f_uid.isEmpty() && std::ranges::find(uids, item.f_uid) != uids.end();
    });
}

} // namespace

Rows<M_GLianSuo> reachedChains(const Rows<M_JSWugong>& wugongs, const Rows<M_XingNang>& zhuangbeis)
{
    const Counts counts(wugongs, zhuangbeis);
    Rows<M_GLianSuo> reached;
    for (const auto& [sect, count] : counts.sects.counts) {
        if (sect == LianSuo_MP::江湖)
            reached.push_back(reachedJiangHu(count, counts.hasJiChu));
        else if (sect != LianSuo_MP::桃花岛)
            reached.push_back(standingOf(sect, count, counts.taohuadaolv).row);
    }
    for (const auto& [style, count] : counts.styles.counts) {
        if (style != LianSuo_FG::基础)
            reached.push_back(standingOf(style, count, counts.taohuadaolv).row);
    }
    // 桃花岛 and 基础 were left out above, having acted through Counts. Chains short of their lowest
    // level have left empty rows, which go here.
    std::erase_if(reached, [](const Row<M_GLianSuo>& row) { return !row; });
    return reached;
}

std::vector<ChainStanding> shownChains(const Rows<M_JSWugong>& wugongs, const Rows<M_XingNang>& zhuangbeis)
{
    const Counts counts(wugongs, zhuangbeis);
    std::vector<ChainStanding> shown;
    for (const auto& [sect, count] : counts.sects.counts) {
        if (sect == LianSuo_MP::江湖)
            shown.push_back({reachedJiangHu(count, true), count, counts.hasJiChu});
        else
            shown.push_back(standingOf(sect, count, sect == LianSuo_MP::桃花岛 ? 0 : counts.taohuadaolv));
    }
    for (const auto& [style, count] : counts.styles.counts)
        shown.push_back(standingOf(style, count, counts.taohuadaolv));
    std::erase_if(shown, [](const ChainStanding& standing) { return !standing.row; });
    return shown;
}

Rows<M_XingNang> equippedGear(const M_ZhuJue& zhuJue)
{
    return gearOf({zhuJue.f_wq1_uid, zhuJue.f_wq2_uid, zhuJue.f_fj_uid});
}

Rows<M_XingNang> equippedGear(const M_Npc& npc)
{
    return gearOf({npc.f_wq_uid, npc.f_fj_uid});
}

} // namespace liunian
