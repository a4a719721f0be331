/*
 * Lists the chains of the sects or of the styles, and the arts that belong to the selected one.
 * Both lists are built anew at each call, and m_selected is a position in the chain list, so it
 * has meaning only together with m_showsStyles. The indexes that come from the page are checked
 * against the same lists that were shown.
 */
#include "screens/martial/TuJianPage.h"

#include "frame/GameWindow.h"
#include "martial/art_display.h"
#include "martial/art_training.h"
#include "screens/martial/WuGongDetailWindow.h"
#include "shell/GamePage.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

template <class Key>
Rows<M_GLianSuo> chainsBy()
{
    Rows<M_GLianSuo> chains;
    for (const Key key : enumMembers<Key>()) {
        // A key without a chain is skipped, so a position in the result need not equal the key's
        // number.
        if (const Row<M_GLianSuo> chain = chainOf(key))
            chains.push_back(chain);
    }
    return chains;
}

const bool isBuiltAhead = GamePage::buildAhead<TuJianPage>();

} // namespace

void GamePage::ShowTuJian()
{
    open<TuJianPage>();
}

Rows<M_GLianSuo> TuJianPage::listedChains() const
{
    return m_showsStyles ? chainsBy<LianSuo_FG>() : chainsBy<LianSuo_MP>();
}

Rows<M_GWuGong> TuJianPage::listedArts() const
{
    const Row<M_GLianSuo> shown = listedChains()[m_selected];
    return M_GWuGong::FindEntities(
        [&](const M_GWuGong& art) {
            // An art may carry two styles and counts for either, but it has only one sect to
            // compare.
            return m_showsStyles ? art.f_liansuo_fg1 == shown->f_fengge || art.f_liansuo_fg2 == shown->f_fengge
                                 : art.f_liansuo_mp == shown->f_menpai;
        },
        [](const M_GWuGong& a, const M_GWuGong& b) { return a.f_rare < b.f_rare; });
}

QVariantList TuJianPage::chains() const
{
    return listOf(listedChains(), [](const Row<M_GLianSuo>& chain) {
        return QVariantMap{{"name", chain->f_chnname}, {"picture", chainPicture(*chain)}};
    });
}

QVariantMap TuJianPage::chain() const
{
    // The largest int stands in for the number of lit levels, so the chain is described as fully
    // reached, whatever the hero has.
    return describeChain(*listedChains()[m_selected], std::numeric_limits<int>::max());
}

QVariantList TuJianPage::arts() const
{
    return listOf(listedArts(),
                  [](const Row<M_GWuGong>& art) { return describeArt(*art, bool(heroArt(art->f_name))); });
}

void TuJianPage::showStyles(bool isStyles)
{
    // The same position means another chain in the other list, so a switch goes back to the first.
    // Choosing the list already on show keeps the selection.
    if (std::exchange(m_showsStyles, isStyles) != isStyles)
        showLiansuoInfo(0);
}

void TuJianPage::showLiansuoInfo(int index)
{
    if (!isIndexOf(index, listedChains()))
        return;
    m_selected = index;
    refresh();
}

void TuJianPage::showWuGongDetail(int index)
{
    if (const Rows<M_GWuGong> arts = listedArts(); !isClosed() && isIndexOf(index, arts))
        GameWindow::Show<WuGongDetailWindow>(arts[index]);
}

} // namespace liunian
