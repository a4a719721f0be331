/*
 * Draws tiles into one image, row by row from the left, and writes it to a file. The caption font
 * is settled first by measuring all captions, and the row height by whether any tile has a note;
 * both then hold for the whole sheet. Each tile gets its picture, an optional outline, its caption
 * and an optional note, from top to bottom.
 */
#include "tour/sheet.h"

#include <QFontMetrics>
#include <QPainter>

namespace liunian {
namespace {

constexpr int captionHeight = 34;
constexpr int noteHeight = 26;

// The largest font up to `largest` points in which every text fits the width, or the smallest readable one, in which
// the longest are cut short.
QFont fontFitting(const std::vector<QString>& texts, int width, int largest)
{
    QFont font("LXGW WenKai", largest);
    // Captures the font by reference, so each call measures the size the loop below has reached.
    // The 8 pixels are the same margin that drawLine leaves.
    const auto fits = [&] {
        return std::ranges::all_of(
            texts, [&](const QString& text) { return QFontMetrics(font).horizontalAdvance(text) <= width - 8; });
    };
    while (!fits() && font.pointSize() > 12)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

void drawLine(QPainter& painter, const QRect& box, const QString& text, const QFont& font)
{
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width() - 8));
}

} // namespace

void drawSheet(const QString& file, const std::vector<SheetTile>& tiles, QSize size, int columns)
{
    const bool hasNotes = std::ranges::any_of(tiles, [](const SheetTile& tile) { return !tile.note.isEmpty(); });
    std::vector<QString> captions;
    for (const SheetTile& tile : tiles)
        captions.push_back(tile.caption);
    // One size of caption for the whole sheet. A note may be a long list, which is cut short rather than shrunk.
    const QFont captionFont = fontFitting(captions, size.width(), 20);
    const QFont noteFont("LXGW WenKai", 14);
    // A single note makes every row taller, which keeps the grid even.
    const int below = captionHeight + (hasNotes ? noteHeight : 0);
    // Rounds up, so 7 tiles in 3 columns take (7 + 2) / 3 = 3 rows. The number of columns must be
    // above zero.
    const int rows = (int(tiles.size()) + columns - 1) / columns;
    QImage sheet(columns * size.width(), rows * (size.height() + below), QImage::Format_RGB32);
    sheet.fill(QColor("#efe6d2"));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t index = 0; index < tiles.size(); ++index) {
        const SheetTile& tile = tiles[index];
        // With 3 columns, index 4 falls in column 1 of row 1, both counted from zero.
        const QPoint corner(int(index) % columns * size.width(), int(index) / columns * (size.height() + below));
        const QImage picture = tile.picture.size() == size
                                   ? tile.picture
                                   : tile.picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // A narrower picture is centred, while a shorter one stays at the top and leaves its gap
        // above the caption.
        const QPoint at = corner + QPoint((size.width() - picture.width()) / 2, 0);
        painter.drawImage(at, picture);
        // The shares apply to the picture as drawn, so the outline follows its scaling: an x of
        // 0.25 on a width of 400 starts 100 pixels in.
        if (!tile.marked.isEmpty()) {
            painter.setPen(QPen(QColor("#b5482f"), 2));
            painter.drawRect(QRectF(at.x() + tile.marked.x() * picture.width(),
                                    at.y() + tile.marked.y() * picture.height(), tile.marked.width() * picture.width(),
                                    tile.marked.height() * picture.height()));
        }
        painter.setPen(QColor("#2d3b3f"));
        drawLine(painter, QRect(corner + QPoint(0, size.height()), QSize(size.width(), captionHeight)), tile.caption,
                 captionFont);
        if (!tile.note.isEmpty()) {
            painter.setPen(QColor("#5b6a6e"));
            drawLine(painter, QRect(corner + QPoint(0, size.height() + captionHeight), QSize(size.width(), noteHeight)),
                     tile.note, noteFont);
        }
    }
    painter.end();
    sheet.save(file);
}

} // namespace liunian
