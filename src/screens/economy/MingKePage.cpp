/*
 * Gathers a piece, an inscription and a name, and engraves once the materials are at hand. The
 * piece and the inscription are chosen in other windows, which hand them back through the static
 * setters; these find the open page and refresh it. The preview, the materials and the button are
 * worked out anew from the two rows on each read.
 */
#include "screens/economy/MingKePage.h"

#include "economy/economy_screens.h"
#include "economy/engraving.h"
#include "economy/item_cell.h"
#include "economy/item_description.h"
#include "economy/materials.h"
#include "engine/rich_text.h"
#include "frame/GameWindow.h"
#include "frame/notice.h"
#include "screens/economy/MingWenWindow.h"
#include "screens/economy/SongLiWindow.h"
#include "screens/shell/HelpWindow.h"
#include "shell/GamePage.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"

namespace liunian {
namespace {

const Answer<posts::PickPieceToEngrave> picks(MingKePage::SetZhuangBei);

// Kept for its initialiser, which calls buildAhead() during static initialisation.
const bool isBuiltAhead = GamePage::buildAhead<MingKePage>();

} // namespace

void GamePage::ShowMingKe()
{
    open<MingKePage>();
}

void MingKePage::SetZhuangBei(const Row<M_XingNang>& piece)
{
    if (MingKePage* page = findScreen<MingKePage>()) {
        page->m_piece = piece;
        // The name starts as the piece's shown name without its markup, replacing whatever was
        // typed for an earlier piece.
        page->m_name = toPlainText(piece->f_showname);
        page->refresh();
    }
}

void MingKePage::SetMingWen(const Row<M_GMingKe>& inscription)
{
    if (MingKePage* page = findScreen<MingKePage>()) {
        page->m_inscription = inscription;
        page->refresh();
    }
}

QVariantMap MingKePage::piece() const
{
    if (!m_piece)
        return {};
    return {{"cell", itemCell(*m_piece)},
            {"forged", forgedText(*m_piece)},
            {"engraving", engravingPreview(*m_piece, m_inscription)}};
}

QVariantList MingKePage::materials() const
{
    return m_inscription ? materialCells(materialsOf(*m_inscription, m_piece)) : QVariantList();
}

bool MingKePage::canEngrave() const
{
    return m_piece && m_inscription && areAtHand(materialsOf(*m_inscription, m_piece));
}

void MingKePage::showZhuangBeiWindow()
{
    GameWindow::Show<SongLiWindow>(ItemChoice::forEngraving());
}

void MingKePage::showMingWenWindow()
{
    if (m_piece)
        GameWindow::Show<MingWenWindow>(m_piece);
}

void MingKePage::mingKe()
{
    // Only a successful engraving clears the inscription. The piece and the name stay, so another
    // inscription can be chosen for the same piece.
    if (canEngrave() && engrave(m_piece, *m_inscription, m_name)) {
        m_inscription = nullptr;
        refresh();
        HeroChanged();
    }
}

void MingKePage::showHelp()
{
    GameWindow::Show<HelpWindow>(HelpType::铭刻);
}

} // namespace liunian
