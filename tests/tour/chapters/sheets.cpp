// Contact sheets, to be looked at in one glance: every ground a room or a place is drawn on, and every named face.
// Each is drawn as the game draws it, and laid out with its name.
#include "app/pictures.h"
#include "engine/files.h"
#include "life/portraits.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/portraits.h"
#include "tools/generators/face_likeness.h"
#include "tour/Tour.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>

namespace liunian {
namespace {

struct Tile {
    QString caption;
    QString picture;
};

void drawSheet(const QString& file, const std::vector<Tile>& tiles, QSize size, int columns)
{
    const int captionHeight = 34;
    const int rows = (int(tiles.size()) + columns - 1) / columns;
    QImage sheet(columns * size.width(), rows * (size.height() + captionHeight), QImage::Format_RGB32);
    sheet.fill(QColor("#efe6d2"));
    QPainter painter(&sheet);
    painter.setPen(QColor("#2d3b3f"));
    std::vector<PictureRequest> requests;
    for (const Tile& tile : tiles)
        requests.push_back({tile.picture, size, PictureRequest::Fit::Whole});
    const std::vector<QImage> pictures = drawPictures(requests);
    for (size_t index = 0; index < tiles.size(); ++index) {
        const QPoint corner(int(index) % columns * size.width(),
                            int(index) / columns * (size.height() + captionHeight));
        painter.drawImage(corner, pictures[index]);
        QFont font("LXGW WenKai", 20);
        while (QFontMetrics(font).horizontalAdvance(tiles[index].caption) > size.width() - 8)
            font.setPointSize(font.pointSize() - 1);
        painter.setFont(font);
        painter.drawText(QRect(corner + QPoint(0, size.height()), QSize(size.width(), captionHeight)), Qt::AlignCenter,
                         tiles[index].caption);
    }
    painter.end();
    sheet.save(file);
}

const TourChapter grounds("sheet-grounds", [](Tour& tour) {
    std::vector<Tile> tiles;
    for (const char* folder : {"ground", "battle"}) {
        const QDir pictures(sharePath(QString("art/Scenery/") + folder));
        for (const QString& file : pictures.entryList({"*.svg"}, QDir::Files, QDir::Name)) {
            const QString name = QString(folder) + "/" + QFileInfo(file).completeBaseName();
            tiles.push_back({name, "Scenery/" + name});
        }
    }
    drawSheet(tour.outputFolder() + "/sheet-grounds.png", tiles, {216, 384}, 6);
});

// The people whom the content check holds to a face of their own.
const TourChapter faces("sheet-faces", [](Tour& tour) {
    beginLife();
    std::vector<Tile> tiles;
    QSet<QString> drawn;
    M_Npc::ForEachEntity([&](const M_Npc& npc) {
        if (!isNamedPerson(npc) || !M_Face::GetEntity(npc.f_touxiang) || drawn.contains(npc.f_touxiang))
            return;
        drawn << npc.f_touxiang;
        tiles.push_back({npc.f_xing + npc.f_ming, portraitOf(npc)});
    });
    drawSheet(tour.outputFolder() + "/sheet-faces.png", tiles, {150, 150}, 16);
});

} // namespace
} // namespace liunian
