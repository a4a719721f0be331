// Draws the game's pictures from their SVG files, at exactly the size at which they are shown.
#pragma once

#include <QImage>
#include <functional>

namespace liunian {

struct PictureRequest {
    enum class Fit { Whole, Crop, Stretch };

    // A resource path such as "Ui/paper". Several, joined by "|", are drawn over each other, and a layer that ends in
    // "~RRGGBBAA" is multiplied by that colour.
    QString path;
    QSize size;
    Fit fit = Fit::Whole;
    qreal pan = 0.5; // Which part a crop keeps: 0 the left edge, 1 the right.
    bool isRound = false;

    bool operator==(const PictureRequest&) const = default;
};

// Recently drawn pictures are kept, and those that are shown for as long as they are. A layer that is missing or
// damaged is logged, once, and left out.
QImage drawPicture(const PictureRequest& request);
// The same for many at once, side by side.
std::vector<QImage> drawPictures(const std::vector<PictureRequest>& requests);
// While on, the pictures that are drawn and waited for are also kept in the user's cache, and read from there, so that
// the next launch need not draw its title again. Turning it off forgets those that this run did not use, such as those
// of another size of window.
void keepPicturesOnDisk(bool kept);
// One picture, without waiting. `receive` is called at once if the picture is kept, and otherwise when it has been
// drawn.
void drawPictureInBackground(const PictureRequest& request, std::function<void(const QImage&)> receive);

// The pictures that are kept for the next request, whether or not anything shows them now.
std::vector<QImage> keptPictures();

} // namespace liunian
