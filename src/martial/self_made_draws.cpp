/*
 * Draws the template, style, state and attack shape of a self-made art from the tables. Each
 * function narrows the rows to fitting candidates and leaves the choice to drawFrom(). All chance
 * comes from the generator passed in, so the same seed, tables and order of calls give the same
 * results.
 */
#include "martial/self_made_draws.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

#include <QStringList>

namespace liunian::ZiChuang {
namespace {

template <class List>
typename List::value_type drawFrom(const List& list, Random& random)
{
    // The upper bound is taken as exclusive, so the last index is the size less one. An empty list
    // gives a default value, such as an empty row, and uses up no draw.
    return list.empty() ? typename List::value_type{} : list[random.integer(0, int(list.size()))];
}

// The two highest grades draw from each other, and so do the three beneath them.
bool sharesPool(WuGongRare candidate, WuGongRare own)
{
    return candidate != WuGongRare::基础 && (candidate >= WuGongRare::绝门) == (own >= WuGongRare::绝门);
}

} // namespace

Row<M_GWuGong> randomTemplate(BingQiType kind, Random& random)
{
    const Rows<M_GWuGong> templates = M_GWuGong::FindEntities([&](const M_GWuGong& art) {
        return art.f_type == kind && (art.f_rare == WuGongRare::进阶 || art.f_rare == WuGongRare::上乘);
    });
    return drawFrom(templates, random);
}

LianSuo_FG randomFengGe(Random& random)
{
    std::vector<LianSuo_FG> lots;
    for (const LianSuo_FG style : enumMembers<LianSuo_FG>()) {
        const auto levels =
            M_GLianSuo::FindEntities([&](const M_GLianSuo& level) { return level.f_fengge == style; },
                                     [](const M_GLianSuo& a, const M_GLianSuo& b) { return a.f_qty > b.f_qty; });
        // A style gets as many lots as its most demanding level needs arts: one that asks for 6 is
        // drawn twice as often as one that asks for 3.
        if (style != LianSuo_FG::无 && !levels.empty())
            lots.insert(lots.end(), levels.front()->f_qty, style);
    }
    return drawFrom(lots, random);
}

bool randomBuff(M_GWuGong& wuGong, Random& random)
{
    const auto candidates = M_GZiChuangBuff::FindEntities(
        [&](const M_GZiChuangBuff& row) { return sharesPool(row.f_rare, wuGong.f_rare); });
    // About half of the draws leave the art without a state, which also clears an earlier one.
    const Row<M_GZiChuangBuff> state =
        !candidates.empty() && random.integer(0, 100) < 50 ? drawFrom(candidates, random) : nullptr;

    const BuffType before = wuGong.f_buff1;
    wuGong.f_buff1 = state ? state->f_bufftype : BuffType::NO;
    wuGong.f_bufftarget1 = state ? state->f_bufftarget : BuffTarget::Target;
    return wuGong.f_buff1 != before;
}

bool randomAttackArea(M_GWuGong& wuGong, Random& random)
{
    Rows<M_GWuGong> models = M_GWuGong::FindEntities(
        [&](const M_GWuGong& art) { return art.f_type == wuGong.f_type && sharesPool(art.f_rare, wuGong.f_rare); });

    // The shape is drawn first, so that a rare shape is as likely as a common one.
    QStringList shapes;
    for (const Row<M_GWuGong>& model : models) {
        if (!model->f_iszichuang && !shapes.contains(model->f_attackareaname))
            shapes.append(model->f_attackareaname);
    }
    if (shapes.isEmpty())
        return false;
    const QString shape = drawFrom(shapes, random);
    std::erase_if(models, [&](const Row<M_GWuGong>& model) { return model->f_attackareaname != shape; });

    // The effects come from an art that has the drawn shape. They can change even when the shape,
    // and so the result, does not.
    const Row<M_GWuGong> model = drawFrom(models, random);
    wuGong.f_slashfx = model->f_slashfx;
    wuGong.f_hitfx = model->f_hitfx;
    return std::exchange(wuGong.f_attackareaname, shape) != shape;
}

} // namespace liunian::ZiChuang
