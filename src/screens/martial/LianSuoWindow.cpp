/*
 * Describes the selected chain, with as many levels lit as the hero's standing reaches.
 */
#include "screens/martial/LianSuoWindow.h"
#include "tables/schema/martial_arts.h"

namespace liunian {

QVariantMap LianSuoWindow::chain() const
{
    // The selection is 0 even without chains, so this must precede the indexing.
    if (m_standings.empty())
        return {};
    const ChainStanding& standing = m_standings[m_selected];
    return describeChain(*standing.row, litLevels(standing));
}

void LianSuoWindow::showLiansuoInfo(int index)
{
    if (!isIndexOf(index, m_standings))
        return;
    m_selected = index;
    refresh();
}

} // namespace liunian
