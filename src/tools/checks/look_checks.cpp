#include "tools/checks/look_checks.h"

#include "engine/files.h"
#include "life/PortraitLayers.h"
#include "tables/schema/characters.h"
#include "tables/schema/portraits.h"
#include "tables/schema/world.h"
#include "tools/checks/Checker.h"
#include "tools/generators/character_faces.h"

#include <QCryptographicHash>

#include <map>

namespace liunian {
namespace {

struct Look {
    QString row;
    QString person;
    QString shownName;
    QString face;
    std::array<QByteArray, 9> layers;

    // The rows of one person at later ages carry a number after the key; and a face picked by hand for a name goes to
    // every row of that name, as to 白羽飞 in his own story and in the main one.
    bool isTheSamePerson(const Look& other) const
    {
        return shownName == other.shownName && (person == other.person || face == other.face);
    }
};

constexpr std::array layerNames{"weapon", "face", "eyes", "brows", "mouth", "beard", "head", "robe", "hair's grey"};

using Drawings = std::map<QString, QByteArray>;

// The pictures that a part draws, as one fingerprint.
QByteArray drawingOf(const QString& partName, Drawings& drawn)
{
    if (const auto known = drawn.find(partName); known != drawn.end())
        return known->second;
    QByteArray& fingerprint = drawn[partName];
    const auto part = M_OstrelTouXiangBuWei::GetEntity(partName);
    if (!part)
        return fingerprint;
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const QString& image : part->f_has_white ? part->f_white_parts : part->f_normal_parts) {
        const auto picture = M_OstrelTouXiangParts::GetEntity(image);
        QByteArray bytes;
        if (picture && readFile(sharePath("art/Texture/" + picture->f_path + ".svg"), bytes))
            hash.addData(bytes);
    }
    return fingerprint = hash.result();
}

// Dark, grey or white, as the portrait tints the hair by age.
QByteArray greyOf(int old)
{
    const int grey = getHairColor(old);
    return QByteArray::number(grey < 80 ? 0 : grey < 180 ? 1 : 2);
}

QString personOf(const M_Npc& npc)
{
    QString key = npc.f_name;
    while (!key.isEmpty() && key.back().isDigit())
        key.chop(1);
    return key;
}

bool isNamed(const M_Npc& npc)
{
    return needsFace(npc) && npc.f_type != JueSeType::龙套 && npc.f_type != JueSeType::野怪;
}

std::vector<Look> namedLooks()
{
    std::vector<Look> looks;
    Drawings drawn;
    const auto drawing = [&](const QString& part) { return drawingOf(part, drawn); };
    M_Npc::ForEachEntity([&](const M_Npc& npc) {
        const auto face = isNamed(npc) ? M_Face::GetEntity(npc.f_touxiang) : nullptr;
        if (!face)
            return;
        looks.push_back({npc.f_name,
                         personOf(npc),
                         npc.f_xing + npc.f_ming,
                         npc.f_touxiang,
                         {drawing(face->f_houbei), drawing(face->f_lianshi), drawing(face->f_houfa),
                          drawing(face->f_meimao), drawing(face->f_maozi), drawing(face->f_huzi),
                          drawing(face->f_qianfa), drawing(face->f_yifu), greyOf(face->f_old)}});
    });
    return looks;
}

} // namespace

QStringList facesAlike()
{
    QStringList faults;
    const std::vector<Look> looks = namedLooks();
    for (size_t a = 0; a < looks.size(); ++a) {
        for (size_t b = a + 1; b < looks.size(); ++b) {
            if (looks[a].isTheSamePerson(looks[b]))
                continue;
            QStringList differ;
            for (size_t layer = 0; layer < layerNames.size(); ++layer) {
                if (looks[a].layers[layer] != looks[b].layers[layer])
                    differ << layerNames[layer];
            }
            if (differ.size() <= 1)
                faults << QString("%1 and %2 look alike: %3")
                              .arg(looks[a].row, looks[b].row,
                                   differ.isEmpty() ? QString("the same face") : "only the " + differ[0] + " differs");
        }
    }
    return faults;
}

QStringList districtsWithoutGround()
{
    QStringList faults;
    M_Area::ForEachEntity([&](const M_Area& area) {
        if (area.f_groundtype == BattleBackGround::室内 && area.f_scene.isEmpty())
            faults << QString("%1 (%2) is a room of no kind").arg(area.f_name, area.f_chnname);
        else if (!area.f_scene.isEmpty() && !Checker::hasPicture("Scenery/ground/" + area.f_scene))
            faults << QString("%1 (%2) is a %3, which has no ground").arg(area.f_name, area.f_chnname, area.f_scene);
    });
    return faults;
}

namespace {

const ContentCheck looks([](Checker& check) {
    for (const QString& fault : facesAlike() + districtsWithoutGround())
        check.expect(false, fault);
});

} // namespace
} // namespace liunian
