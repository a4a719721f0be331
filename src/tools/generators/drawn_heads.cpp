/*
 * Measures how alike two heads look by drawing both and comparing the pictures. A face is first
 * reduced to a string of its layers, which is at once the list to draw and the key under which the
 * finished picture is kept in `m_heads`. Drawing lays those layers over each ground in turn and
 * also keeps a coarse copy of block means. Comparison tries the coarse copy first and turns to the
 * full picture when the heads may be too near. Layer drawings are shared by all instances,
 * pictures of heads belong to one.
 */
#include "tools/generators/drawn_heads.h"

#include "engine/files.h"
#include "life/PortraitLayers.h"
#include "life/portraits.h"
#include "tables/schema/portraits.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace liunian {
namespace {

using Slot = TouXiangWeiZhi;

// A head is seen against light and dark grounds alike: paper shows the outline of dark hair, ink that of white hair
// and of a shaven skull.
constexpr QRgb grounds[] = {0xffefe6d2, 0xff2d3b3f};

// A layer's drawing over the square, before it is tinted.
const QImage& drawingOf(const QString& file)
{
    // References into a `std::map` stay valid while it grows, so callers may hold one drawing and
    // ask for the next.
    static std::map<QString, QImage> drawings;
    if (const auto known = drawings.find(file); known != drawings.end())
        return known->second;
    QImage drawn(DrawnHeads::size, DrawnHeads::size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QSvgRenderer drawing;
    if (drawing.load(sharePath("art/" + file + ".svg"))) {
        QPainter painter(&drawn);
        const QSizeF box = drawing.defaultSize().scaled(drawn.size(), Qt::KeepAspectRatio);
        drawing.render(&painter,
                       QRectF(QPointF((drawn.width() - box.width()) / 2, (drawn.height() - box.height()) / 2), box));
    }
    // A file that does not load is kept as well, as an empty square: its layer shows nothing and
    // is not tried again.
    return drawings[file] = drawn;
}

// One layer, "FILE" or "FILE~RRGGBBAA", drawn as the portrait draws it: over the square, multiplied by its colour.
void drawLayer(QImage& head, const QString& layer)
{
    const QImage& drawing = drawingOf(layer.section(u'~', 0, 0));
    if (!layer.contains(u'~')) {
        QPainter(&head).drawImage(0, 0, drawing);
        return;
    }
    // The kept drawing must stay untinted, since the next head may use it in another colour.
    QImage tinted = drawing.copy();
    const uint rgba = layer.section(u'~', 1).toUInt(nullptr, 16);
    const auto channel = [rgba](int shift) { return int(rgba >> shift & 0xff); };
    // The image holds premultiplied pixels, so the colour is premultiplied too and the channels
    // can simply be multiplied. A colour that is not a hex number reads as 0, which makes the
    // layer vanish.
    const QRgb by = qPremultiply(qRgba(channel(24), channel(16), channel(8), channel(0)));
    for (int y = 0; y < tinted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < tinted.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255,
                            qBlue(pixel) * qBlue(by) / 255, qAlpha(pixel) * qAlpha(by) / 255);
        }
    }
    QPainter(&head).drawImage(0, 0, tinted);
}

// Must divide `DrawnHeads::size`: 150 / 5 gives 30 blocks a side. A remainder would leave a margin
// out of the means, and they could then no longer vouch for the whole picture.
constexpr int block = 5;

double rootMeanSquare(const std::vector<unsigned char>& one, const std::vector<unsigned char>& other)
{
    // In runs short enough for a 32-bit sum, which the compiler can do many at a time.
    std::uint64_t sum = 0;
    // The largest squared difference is 255 * 255 = 65025, and 4096 of them make 266342400, well
    // within 32 bits. A run of more than 66051 could overflow.
    constexpr size_t run = 4096;
    for (size_t start = 0; start < one.size(); start += run) {
        std::uint32_t part = 0;
        for (size_t index = start; index < std::min(one.size(), start + run); ++index) {
            const int difference = int(one[index]) - int(other[index]);
            part += std::uint32_t(difference * difference);
        }
        sum += part;
    }
    return std::sqrt(double(sum) / double(one.size())) / 255;
}

} // namespace

QString DrawnHeads::headOf(const M_Face& face)
{
    // From back to front, because the layers are painted in this order and later ones cover
    // earlier ones.
    static constexpr Slot head[] = {Slot::头发后上, Slot::头发后下, Slot::发饰后, Slot::脸型,
                                    Slot::皱纹,     Slot::眼睛,     Slot::嘴巴,   Slot::眉毛,
                                    Slot::胡子上,   Slot::胡子下,   Slot::头发,   Slot::发饰前};
    const PortraitLayers layers = portraitLayersOf(face);
    QStringList drawn;
    for (const Slot slot : head) {
        if (QString layer = layers.layer(slot, face.f_old); !layer.isEmpty())
            drawn << layer;
    }
    return drawn.join(u'|');
}

double DrawnHeads::distanceOf(const Drawn& one, const Drawn& other)
{
    // A mean is rounded down by less than one step of a channel.
    const double coarse = rootMeanSquare(one.blocks, other.blocks);
    // Each block mean loses less than 1 of 255, so the coarse distance exceeds the true one by
    // less than 1 / 255. From about 0.0839 on, the heads are surely at least 0.08 apart and the
    // coarse value will do. At 0.082 they might not be, so the pixels decide.
    return coarse >= leastApart + 1.0 / 255 ? coarse : rootMeanSquare(one.pixels, other.pixels);
}

double DrawnHeads::distance(const M_Face& a, const M_Face& b)
{
    const Drawn& one = drawnOf(headOf(a));
    return distanceOf(one, drawnOf(headOf(b)));
}

double DrawnHeads::nearest(const M_Face& face, const std::vector<const M_Face*>& others, double floor)
{
    // Drawn without being kept: a face may be tried many times over, and each discarded head would
    // otherwise stay in memory.
    const Drawn mine = draw(headOf(face));
    // No distance is greater than 1, so this is also the answer when there is nobody to compare
    // with.
    double nearest = 1;
    for (const M_Face* other : others) {
        nearest = std::min(nearest, distanceOf(mine, drawnOf(headOf(*other))));
        if (nearest < floor)
            break;
    }
    return nearest;
}

DrawnHeads::Drawn DrawnHeads::draw(const QString& head)
{
    constexpr int blocks = size / block;
    Drawn drawn;
    drawn.pixels.reserve(size_t(std::size(grounds) * size * size * 3));
    drawn.blocks.reserve(size_t(std::size(grounds) * blocks * blocks * 3));
    for (const QRgb ground : grounds) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(ground);
        for (const QString& layer : head.split(u'|', Qt::SkipEmptyParts))
            drawLayer(image, layer);
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x)
                drawn.pixels.insert(drawn.pixels.end(),
                                    {uchar(qRed(line[x])), uchar(qGreen(line[x])), uchar(qBlue(line[x]))});
        }
        // Where this ground's pixels begin: 0 for the first, 67500 for the second. The block means
        // must not mix the two.
        const size_t start = drawn.pixels.size() - size_t(size * size * 3);
        for (int y = 0; y < blocks; ++y) {
            for (int x = 0; x < blocks; ++x) {
                for (int channel = 0; channel < 3; ++channel) {
                    int sum = 0;
                    for (int row = y * block; row < (y + 1) * block; ++row) {
                        for (int column = x * block; column < (x + 1) * block; ++column)
                            sum += drawn.pixels[start + size_t((row * size + column) * 3 + channel)];
                    }
                    drawn.blocks.push_back(uchar(sum / (block * block)));
                }
            }
        }
    }
    return drawn;
}

const DrawnHeads::Drawn& DrawnHeads::drawnOf(const QString& head)
{
    if (const auto known = m_heads.find(head); known != m_heads.end())
        return known->second;
    return m_heads[head] = draw(head);
}

} // namespace liunian
