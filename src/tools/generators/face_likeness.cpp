#include "tools/generators/face_likeness.h"

#include "engine/files.h"
#include "life/PortraitLayers.h"
#include "life/portraits.h"
#include "tables/schema/characters.h"
#include "tables/schema/portraits.h"
#include "tools/generators/character_faces.h"

#include <QCryptographicHash>

namespace liunian {
namespace {

using Slot = TouXiangWeiZhi;

// The slots that each of the face's own layers is drawn in, in the order of the names; the grey of the hair comes last.
const std::vector<Slot> slotsOfLayers[] = {
    {Slot::脸型},
    {Slot::眼睛},
    {Slot::眉毛},
    {Slot::嘴巴},
    {Slot::胡子上, Slot::胡子下},
    {Slot::头发后上, Slot::头发后下, Slot::头发},
};
static_assert(std::size(slotsOfLayers) + 1 == FaceLikeness::layerNames.size());

// Dark, grey or white, as the portrait tints the hair by age.
QByteArray greyOf(int old)
{
    const int grey = getHairColor(old);
    return QByteArray::number(grey < 80 ? 0 : grey < 180 ? 1 : 2);
}

// The rows of one person at later ages carry a number after the key.
QString personOf(const M_Npc& npc)
{
    QString key = npc.f_name;
    while (!key.isEmpty() && key.back().isDigit())
        key.chop(1);
    return key;
}

} // namespace

bool isNamedPerson(const M_Npc& npc)
{
    return needsFace(npc) && npc.f_type != JueSeType::龙套 && npc.f_type != JueSeType::野怪;
}

bool isOnePerson(const M_Npc& a, const M_Npc& b)
{
    return a.f_xing + a.f_ming == b.f_xing + b.f_ming &&
           (personOf(a) == personOf(b) || (!a.f_touxiang.isEmpty() && a.f_touxiang == b.f_touxiang));
}

const FaceLikeness::Layers& FaceLikeness::layersOf(const M_Face& face)
{
    if (const auto known = m_faces.find(face.f_name); known != m_faces.end())
        return known->second;
    return m_faces[face.f_name] = drawnLayers(face);
}

FaceLikeness::Layers FaceLikeness::drawnLayers(const M_Face& face)
{
    const PortraitLayers portrait = portraitLayersOf(face);
    Layers layers;
    for (size_t layer = 0; layer < std::size(slotsOfLayers); ++layer) {
        QCryptographicHash hash(QCryptographicHash::Md5);
        for (const Slot slot : slotsOfLayers[layer])
            hash.addData(drawingOf(portrait.layer(slot, face.f_old)));
        layers[layer] = hash.result();
    }
    layers.back() = greyOf(face.f_old);
    return layers;
}

QStringList FaceLikeness::differences(const Layers& a, const Layers& b)
{
    QStringList differ;
    for (size_t layer = 0; layer < layerNames.size(); ++layer) {
        if (a[layer] != b[layer])
            differ << layerNames[layer];
    }
    return differ;
}

// What a picture draws, as one fingerprint: two files that draw the same are one drawing, and a tint by age is left to
// the grey of the hair.
QByteArray FaceLikeness::drawingOf(const QString& picture)
{
    if (picture.isEmpty())
        return {};
    const QString file = picture.section(u'~', 0, 0);
    if (const auto known = m_drawings.find(file); known != m_drawings.end())
        return known->second;
    QByteArray bytes;
    if (!readFile(sharePath("art/" + file + ".svg"), bytes))
        bytes = file.toUtf8();
    return m_drawings[file] = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

} // namespace liunian
