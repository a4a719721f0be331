/*
 * Lets the player leaf through the inscriptions and hands the picked one to the engraving page.
 * The list is taken once at construction, while m_index decides which entry the text, the
 * materials and the button refer to. Materials are reckoned for the piece given to the
 * constructor.
 */
#include "screens/economy/MingWenWindow.h"

#include "economy/engraving.h"
#include "economy/item_description.h"
#include "economy/materials.h"
#include "screens/economy/MingKePage.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"

namespace liunian {

MingWenWindow::MingWenWindow(Row<M_XingNang> piece) : m_piece(std::move(piece)), m_mingKes(inscriptions()) {}

QStringList MingWenWindow::names() const
{
    QStringList names;
    for (const Row<M_GMingKe>& inscription : m_mingKes)
        names << inscription->f_chname;
    return names;
}

QString MingWenWindow::desc() const
{
    return inscriptionText(*m_mingKes.at(m_index));
}

QVariantList MingWenWindow::materials() const
{
    return materialCells(materialsOf(*m_mingKes.at(m_index), m_piece));
}

bool MingWenWindow::canSelect() const
{
    return areAtHand(materialsOf(*m_mingKes.at(m_index), m_piece));
}

void MingWenWindow::onToggle(int index)
{
    if (!isIndexOf(index, m_mingKes))
        return;
    m_index = index;
    refresh();
}

// The first inscription counts as chosen from the start, so this works without a call to
// onToggle().
void MingWenWindow::selectMingWen()
{
    if (isClosed() || !canSelect())
        return;
    MingKePage::SetMingWen(m_mingKes[m_index]);
    close();
}

} // namespace liunian
