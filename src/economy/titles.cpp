/*
 * Draws, grants and sums up the hero's titles. A grant marks the title as owned, which takes it
 * out of later draws, and adds its value straight to the hero's stored bonuses; titleBonus instead
 * adds up the owned titles afresh.
 */
#include "economy/titles.h"

#include "engine/random.h"
#include "life/attributes.h"
#include "life/hero.h"
#include "tables/schema/hero.h"
#include "tables/schema/world.h"

namespace liunian {

namespace {

constexpr size_t offersShown = 3;

bool raises(const M_ChengHao& title, ShuXingType attribute)
{
    return title.f_shuxingtype == attribute || title.f_shuxingtype == ShuXingType::全部;
}

} // namespace

Rows<M_ChengHao> ownedTitles()
{
    return M_ChengHao::FindEntities([](const M_ChengHao& title) { return title.f_isget; });
}

Rows<M_ChengHao> drawableTitles(ChengHaoRare grade)
{
    return M_ChengHao::FindEntities(
        [&](const M_ChengHao& title) { return title.f_rare == grade && !title.f_isget && !title.f_isspecil; });
}

Rows<M_ChengHao> drawTitleOffers(ChengHaoRare grade)
{
    auto attributes = allAttributes;
    // Decides which attributes come first, as only three offers are kept.
    shuffle(attributes);
    Rows<M_ChengHao> offers;
    for (const ShuXingType attribute : attributes) {
        Rows<M_ChengHao> candidates = drawableTitles(grade);
        // A title of 全部 does not match a single attribute, so it is not offered here. An attribute
        // without candidates is passed over and leaves its place to the next.
        std::erase_if(candidates, [&](const Row<M_ChengHao>& title) { return title->f_shuxingtype != attribute; });
        if (!candidates.empty() && offers.size() < offersShown)
            offers.push_back(pick(candidates));
    }
    return offers;
}

QString grantTitle(const Row<M_ChengHao>& title, Regrant regrant)
{
    const QString line = "获得称号「" + title->f_name + "」";
    if (title->f_isget && regrant == Regrant::addsNothing)
        return line;
    M_ZhuJue& zhuJue = *hero();
    title->f_isget = true;
    for (const ShuXingType attribute : allAttributes) {
        // With addsAgain, a title worth 5 that is won twice adds 10 here, while titleBonus counts
        // it once.
        if (raises(*title, attribute))
            bonusOf(zhuJue, attribute) += title->f_value;
    }
    if (zhuJue.f_chenghao.isEmpty())
        zhuJue.f_chenghao = title->f_name;
    return line;
}

int titleBonus(ShuXingType attribute)
{
    int sum = 0;
    for (const Row<M_ChengHao>& title : ownedTitles())
        sum += raises(*title, attribute) ? title->f_value : 0;
    return sum;
}

} // namespace liunian
