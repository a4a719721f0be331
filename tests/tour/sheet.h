// Contact sheets: many pictures laid out in rows, each with its name beneath, to be looked at in one glance.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

namespace liunian {

struct SheetTile {
    QString caption;
    QImage picture;
    // A second, smaller line under the caption, such as what shows the picture.
    QString note;
    // A part of the picture to outline, as shares of its width and height.
    QRectF marked;
};

// Writes the sheet to `file`, with tiles of `size` (each picture is scaled to fit it) in `columns` columns.
void drawSheet(const QString& file, const std::vector<SheetTile>& tiles, QSize size, int columns);

} // namespace liunian
