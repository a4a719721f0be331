// Contact sheets, to be looked at in one glance: every ground a room or a place is drawn on, and every named face.
// Each is drawn as the game draws it, and laid out with its name. The sheet of notices is drawn after every chapter
// (see main.cpp).
#include "app/GameView.h"
#include "app/pictures.h"
#include "battle/grounds.h"
#include "engine/files.h"
#include "life/portraits.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/portraits.h"
#include "tables/schema/world.h"
#include "tools/generators/face_likeness.h"
#include "tour/Tour.h"
#include "tour/sheet.h"

#include <QDir>
#include <QFileInfo>

namespace liunian {
namespace {

// Every ground, cropped to the window as a screen's backdrop is, with the districts that talk or fight on it.
const TourChapter grounds("sheet-grounds", [](Tour& tour) {
    beginLife();
    QHash<QString, QStringList> districts;
    M_Area::ForEachEntity([&](const M_Area& district) {
        const QString talks = sceneryOf(district);
        districts[talks] << district.f_chnname;
        if (const QString fights = fightSceneryOf(district); fights != talks)
            districts[fights] << district.f_chnname;
    });
    const QSize window = tour.view().size();
    const QSize size(216, 216 * window.height() / window.width());
    std::vector<SheetTile> tiles;
    std::vector<PictureRequest> requests;
    for (const char* folder : {"ground", "battle"}) {
        const QDir pictures(sharePath(QString("art/Scenery/") + folder));
        for (const QString& file : pictures.entryList({"*.svg"}, QDir::Files, QDir::Name)) {
            const QString name = QString(folder) + "/" + QFileInfo(file).completeBaseName();
            const QStringList& shownOn = districts["Scenery/" + name];
            tiles.push_back(
                {name, {}, shownOn.isEmpty() ? QString() : QString("%1处：").arg(shownOn.size()) + shownOn.join("、")});
            requests.push_back({"Scenery/" + name, size, PictureRequest::Fit::Crop});
        }
    }
    const std::vector<QImage> pictures = drawPictures(requests);
    for (size_t index = 0; index < tiles.size(); ++index)
        tiles[index].picture = pictures[index];
    drawSheet(tour.outputFolder() + "/sheet-grounds.png", tiles, size, 6);
});

// The people whom the content check holds to a face of their own.
const TourChapter faces("sheet-faces", [](Tour& tour) {
    beginLife();
    std::vector<SheetTile> tiles;
    std::vector<PictureRequest> requests;
    QSet<QString> drawn;
    M_Npc::ForEachEntity([&](const M_Npc& npc) {
        if (!isNamedPerson(npc) || !M_Face::GetEntity(npc.f_touxiang) || drawn.contains(npc.f_touxiang))
            return;
        drawn << npc.f_touxiang;
        tiles.push_back({npc.f_xing + npc.f_ming});
        requests.push_back({portraitOf(npc), {150, 150}});
    });
    const std::vector<QImage> pictures = drawPictures(requests);
    for (size_t index = 0; index < tiles.size(); ++index)
        tiles[index].picture = pictures[index];
    drawSheet(tour.outputFolder() + "/sheet-faces.png", tiles, {150, 150}, 16);
});

} // namespace
} // namespace liunian
