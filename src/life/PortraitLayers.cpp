/*
 * Composes a portrait as a list of picture paths, one for each layer that draws something. `show`
 * resolves a part into files and stores them by slot; `path` and `layer` both go through
 * `appendLayer`, which applies age. Since age is passed in and never stored, one set of layers
 * serves a person at any age. Slot numbers index the layers and also set their order in the path.
 */
#include "life/PortraitLayers.h"
#include "tables/schema/portraits.h"

namespace liunian {
namespace {

using Slot = TouXiangWeiZhi;

constexpr int firstBeardAge = 18;
constexpr int firstYouthAge = 15;

// These layers are drawn a second time for children, under the same path in a folder of their own.
bool hasChildVersion(Slot slot)
{
    static constexpr Slot childish[] = {Slot::武器, Slot::脸型, Slot::眼睛, Slot::嘴巴, Slot::眉毛, Slot::衣服};
    return std::ranges::find(childish, slot) != std::end(childish);
}

// The part type's number is the index, so a new type needs its entry at the same position. The
// last entry covers five slots that earlier entries also cover; whichever part is shown later wins
// there.
const std::vector<Slot>& slotsOf(TouXiangPartType type)
{
    // In the order of the part types.
    static const std::vector<Slot> covered[] = {
        {Slot::武器},
        {Slot::脸型, Slot::皱纹},
        {Slot::头发, Slot::头发后下},
        {Slot::发饰前, Slot::发饰后},
        {Slot::头发后上},
        {Slot::眉毛},
        {Slot::眼睛},
        {Slot::嘴巴},
        {Slot::胡子上, Slot::胡子下},
        {Slot::衣服},
        {Slot::头发, Slot::头发后下, Slot::头发后上, Slot::发饰前, Slot::发饰后},
    };
    return covered[static_cast<int>(type)];
}

// Of the images that lie in the slot, the one that comes first in its table.
QString pictureFor(Slot slot, const std::vector<Row<M_OstrelTouXiangParts>>& images)
{
    const Row<M_OstrelTouXiangParts>* first = nullptr;
    for (const Row<M_OstrelTouXiangParts>& image : images) {
        // Names that found no row are skipped. The lowest table index wins, whatever the order of
        // the part's list.
        if (image && image->f_weizhi == slot && (!first || image->Index() < (*first)->Index()))
            first = &image;
    }
    return first ? (*first)->f_path : QString();
}

// Appends "~RRGGBBAA". Every portrait on a screen is composed afresh each time it is shown, so this is written out by
// hand rather than formatted.
void appendTint(QString& path, int grey, int alpha)
{
    // The digit lookup below holds for two hex digits only; a value outside a byte would index
    // past the table, so it is formatted instead.
    if (grey < 0 || grey > 255 || alpha < 0 || alpha > 255) {
        path += QString::asprintf("~%02x%02x%02x%02x", grey, grey, grey, alpha);
        return;
    }
    constexpr char16_t digits[] = u"0123456789abcdef";
    const auto hex = [&](int value) {
        // High digit first: 110 is 6 * 16 + 14 and gives "6e".
        path += QChar(digits[value >> 4]);
        path += QChar(digits[value & 15]);
    };
    path += u'~';
    for (int channel = 0; channel < 3; ++channel)
        hex(grey);
    hex(alpha);
}

} // namespace

int getHairColor(int old)
{
    // White hair starts dark and lightens faster with each decade from 40: 50 at 40, 110 at 50,
    // 230 at 60, and full white from 69.
    if (old < 40)
        return 50;
    if (old < 50)
        return 50 + 6 * (old - 40);
    if (old < 60)
        return 110 + 12 * (old - 50);
    return std::min(255, 230 + 3 * (old - 60));
}

int getZhouWenColor(int old)
{
    // Zero up to the age of 30, which leaves the layer out altogether; at 45 it is 10 + 15 = 25.
    if (old < 40)
        return std::max(0, old - 30);
    if (old < 50)
        return 10 + 3 * (old - 40);
    if (old < 60)
        return 40 + 6 * (old - 50);
    return old < 70 ? 2 * old : 120;
}

int getHeShangColor(int old)
{
    // Stubble is 150 up to 40, 180 at 50, 240 at 60, and reaches 255 at 68.
    if (old < 50)
        return 150 + 3 * std::max(0, old - 40);
    if (old < 60)
        return 180 + 6 * (old - 50);
    return std::min(255, 240 + 2 * (old - 60));
}

void PortraitLayers::show(TouXiangPartType type, const Row<M_OstrelTouXiangBuWei>& part, bool preferWhite)
{
    // White pictures are used only if the part has them; otherwise the normal ones serve and stay
    // untinted.
    const bool isWhite = part && preferWhite && part->f_has_white;
    const QStringList names = !part ? QStringList() : isWhite ? part->f_white_parts : part->f_normal_parts;
    std::vector<Row<M_OstrelTouXiangParts>> images;
    images.reserve(size_t(names.size()));
    for (const QString& name : names)
        images.push_back(M_OstrelTouXiangParts::GetEntity(name));
    // Every slot of the type is written, even one without a picture, so nothing of the previous
    // part stays behind.
    for (const Slot slot : slotsOf(type))
        m_layers[static_cast<size_t>(slot)] = {pictureFor(slot, images), isWhite};
    // Other part types leave the flag alone; an empty head clears it.
    if (type == TouXiangPartType::头部)
        m_isShaven = part && isShavenHead(part->f_name);
}

QString PortraitLayers::path(int old) const
{
    QString pictures;
    pictures.reserve(640);
    for (size_t position = 0; position < m_layers.size(); ++position)
        appendLayer(pictures, position, old);
    return pictures;
}

QString PortraitLayers::layer(TouXiangWeiZhi slot, int old) const
{
    QString picture;
    appendLayer(picture, static_cast<size_t>(slot), old);
    return picture;
}

void PortraitLayers::appendLayer(QString& pictures, size_t position, int old) const
{
    const auto& [file, isWhite] = m_layers[position];
    const auto slot = static_cast<Slot>(position);
    const bool isBeard = slot == Slot::胡子上 || slot == Slot::胡子下;
    if (file.isEmpty() || (isBeard && old < firstBeardAge))
        return;
    const int wrinkles = slot == Slot::皱纹 ? getZhouWenColor(old) : 0;
    if (slot == Slot::皱纹 && wrinkles <= 0)
        return;

    // Written only once the layer is known to draw, so skipped layers leave no empty entry between
    // separators.
    if (!pictures.isEmpty())
        pictures += u'|';
    pictures +=
        old < firstYouthAge && hasChildVersion(slot) ? QStringView(u"Texture/child/") : QStringView(u"Texture/");
    pictures += file;
    if (slot == Slot::皱纹) {
        // The wrinkles keep their own colour, and age works through the alpha.
        appendTint(pictures, 255, wrinkles);
    } else if (isWhite && slot != Slot::发饰前 && slot != Slot::发饰后) {
        // Hair ornaments keep their colours even in a white set. At 45 a shaven head's hair layer
        // gets grey 165, while other white layers get 80.
        const bool isStubble = m_isShaven && slot == Slot::头发;
        appendTint(pictures, isStubble ? getHeShangColor(old) : getHairColor(old), 255);
    }
}

} // namespace liunian
