#include "tools/generators/character_faces.h"

#include "engine/log.h"
#include "engine/random.h"
#include "life/PortraitLayers.h"
#include "life/portraits.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/portraits.h"
#include "tables/schema/sects.h"
#include "tools/generators/face_likeness.h"
#include "tools/generators/portrait_catalogue.h"

#include <map>

namespace liunian {
namespace {

constexpr int wickedBelow = -30;

const std::map<JueSeType, QString> picturesOfThings = {
    {JueSeType::宝箱, "BaoXiang"}, {JueSeType::练功, "LianGong"}, {JueSeType::练武, "LianWu"},
    {JueSeType::砍柴, "KanChai"},  {JueSeType::挑水, "TiaoShui"}, {JueSeType::打扫, "DaSao"},
    {JueSeType::挖矿, "WaKuang"},  {JueSeType::采药, "CaiYao"},   {JueSeType::打猎, "DaLie"},
};

// A beast is known by the last character of its name.
const std::pair<QString, QString> picturesOfBeasts[] = {
    {"狼", "Lang"}, {"虎", "Hu"},     {"豹", "Bao"},  {"熊", "Xiong"}, {"猪", "YeZhu"},  {"蛇蟒", "She"},
    {"鹿", "Lu"},   {"猿猴", "Yuan"}, {"狐", "HuLi"}, {"蝎", "Xie"},   {"鹰雕", "Ying"}, {"鳄", "E"},
};

QString shownName(const M_Npc& npc)
{
    return npc.f_xing + npc.f_ming;
}

QString readyPicture(const M_Npc& npc)
{
    if (!needsFace(npc))
        return picturesOfThings.at(npc.f_type);
    const QString name = shownName(npc);
    for (const auto& [endings, picture] : picturesOfBeasts) {
        if (npc.f_type == JueSeType::野怪 && !name.isEmpty() && endings.contains(name.back()))
            return picture;
    }
    const auto picked = M_Face::FindEntity([&](const M_Face& face) { return face.f_wearers.contains(name); });
    return picked ? QString(picked->f_name) : QString();
}

Row<M_FaceRecipe> recipeFor(const M_Npc& npc)
{
    const QString about = QStringList{shownName(npc), enumName(npc.f_menpai), enumName(npc.f_type)}.join(' ');
    return M_FaceRecipe::FindEntity([&](const M_FaceRecipe& recipe) {
        const auto isMentioned = [&](const QString& word) { return about.contains(word); };
        return recipe.f_sex == npc.f_sex && (!recipe.f_wicked || npc.f_xiayi < wickedBelow) &&
               (recipe.f_words.isEmpty() || std::ranges::any_of(recipe.f_words, isMentioned));
    });
}

std::uint64_t seedOf(const QString& name)
{
    std::uint64_t seed = 0;
    for (const QChar character : name)
        seed = seed * 65599 + character.unicode();
    return seed;
}

// Makes up the face of one character.
class Painter {
public:
    Painter(const M_Npc& npc, const M_FaceRecipe& recipe, FaceLikeness& likeness)
        : m_npc(npc), m_recipe(recipe), m_likeness(likeness), m_dice(seedOf(npc.f_name))
    {
    }

    void paint(M_Face& face)
    {
        face.f_old = age();
        drawFeatures(face);
        if (face.f_old > m_dice.integer(26, 42))
            face.f_huzi = beard();
        face.f_qianfa = head();
        face.f_yifu = anyPart(hasSect() ? QStringList{sect()} : m_recipe.f_robes, {robeKind(robeTierOf(m_npc))});
        face.f_houbei = weapon();
        // People met by name are told apart by their faces: features too like another's are drawn again.
        for (int tries = 0; tries < 24 && isNamedPerson(m_npc) && isLikeAnother(face); ++tries) {
            drawFeatures(face);
            if (!face.f_huzi.isEmpty())
                face.f_huzi = beard();
        }
    }

private:
    void drawFeatures(M_Face& face)
    {
        face.f_lianshi = anyPart(m_recipe.f_features, {"脸型"});
        face.f_houfa = anyPart(m_recipe.f_features, {"眼睛"});
        face.f_meimao = anyPart(m_recipe.f_features, {"眉毛"});
        face.f_maozi = anyPart(m_recipe.f_features, {"嘴巴"});
    }

    QString beard() { return anyPart(m_recipe.f_features, {"胡子1", "胡子"}); }

    // Like the face of another named person who has one, or of someone whose face was picked by hand, in all but one
    // of the face's own layers.
    bool isLikeAnother(const M_Face& face)
    {
        const FaceLikeness::Layers mine = m_likeness.drawnLayers(face);
        const auto isLike = [&](const M_Face& other) {
            return FaceLikeness::differences(mine, m_likeness.layersOf(other)).size() <= 1;
        };
        const QString name = shownName(m_npc);
        return M_Npc::FindEntity([&](const M_Npc& other) {
                   const auto worn = isNamedPerson(other) && !isOnePerson(other, m_npc)
                                         ? M_Face::GetEntity(other.f_touxiang)
                                         : nullptr;
                   return worn && isLike(*worn);
               }) ||
               M_Face::FindEntity([&](const M_Face& picked) {
                   return !picked.f_wearers.isEmpty() && !picked.f_wearers.contains(name) && isLike(picked);
               });
    }

    bool hasSect() const { return m_npc.f_menpai != MenPai::江湖; }
    QString sect() const { return enumName(m_npc.f_menpai); }

    int age()
    {
        if (m_recipe.f_youngest > 0)
            return m_dice.integer(m_recipe.f_youngest, m_recipe.f_oldest + 1);
        if (m_npc.f_type == JueSeType::高人)
            return m_dice.integer(62, 70);
        // Hair between black and white is a dull grey, so seniors are either in their prime or old.
        const int tier = robeTierOf(m_npc);
        const int chanceOfOld = m_npc.f_sex == Sex::男 ? 30 * tier : 0;
        if (m_dice.integer(0, 100) < chanceOfOld)
            return m_dice.integer(57, 68);
        return tier > 0 ? m_dice.integer(32, 42) : m_dice.integer(18, 31);
    }

    QString head()
    {
        if (m_recipe.f_heads == QStringList{shavenHead})
            return shavenHead;
        if (hasSect() && m_npc.f_type == JueSeType::龙套 && m_npc.f_diwei < DiWei::入室弟子)
            return partName(m_npc.f_sex, sect(), "头部");

        // At a glance people are told apart by their heads, so those who live together share as few as possible.
        std::map<int, QStringList> groupsByWearers;
        for (const QString& group : m_recipe.f_heads) {
            const QString name = partName(m_npc.f_sex, group, "头部");
            const int wearers = M_Npc::CountEntities([&](const M_Npc& other) {
                const auto face = other.f_menpai == m_npc.f_menpai ? M_Face::GetEntity(other.f_touxiang) : nullptr;
                return face && face->f_qianfa == name;
            });
            groupsByWearers[wearers] << group;
        }
        return groupsByWearers.empty() ? QString() : anyPart(groupsByWearers.begin()->second, {"头部"});
    }

    QString weapon() const
    {
        const auto worn = M_OstrelTouXiangWuQi::FindEntity([&](const M_OstrelTouXiangWuQi& row) {
            return row.f_menpai == m_npc.f_menpai && row.f_sex == m_npc.f_sex && row.f_bingqi == m_npc.f_bingqitype;
        });
        return worn ? worn->f_buwei : QString();
    }

    QString anyPart(const QStringList& groups, const QStringList& kinds)
    {
        QStringList drawn;
        for (const QString& group : groups) {
            for (const QString& kind : kinds) {
                if (const QString name = partName(m_npc.f_sex, group, kind); M_OstrelTouXiangBuWei::GetEntity(name))
                    drawn << name;
            }
        }
        return drawn.value(m_dice.integer(0, static_cast<int>(drawn.size())));
    }

    const M_Npc& m_npc;
    const M_FaceRecipe& m_recipe;
    FaceLikeness& m_likeness;
    Random m_dice;
};

QString madeUpFace(const M_Npc& npc, FaceLikeness& likeness)
{
    QString name = freeFaceName(npc);
    if (M_Face::GetEntity(name))
        return name;
    const auto recipe = recipeFor(npc);
    if (!recipe) {
        logError("no face recipe fits " + npc.f_name);
        return {};
    }
    const auto face = M_Face::NewEntity();
    face->f_name = name;
    Painter(npc, *recipe, likeness).paint(*face);
    return name;
}

} // namespace

bool needsFace(const M_Npc& npc)
{
    return !picturesOfThings.contains(npc.f_type);
}

QString freeFaceName(const M_Npc& npc)
{
    QString base = "NV_" + shownName(npc);
    if (!M_Face::GetEntity(base))
        return base;
    for (int digit = 0; digit < 10; ++digit) {
        if (QString name = base + QString::number(digit); !M_Face::GetEntity(name))
            return name;
    }
    return base;
}

void giveEveryoneAFace()
{
    FaceLikeness likeness;
    M_Npc::ForEachEntity([&](M_Npc& npc) {
        if (npc.f_touxiang.isEmpty())
            npc.f_touxiang = readyPicture(npc);
        if (npc.f_touxiang.isEmpty())
            npc.f_touxiang = madeUpFace(npc, likeness);
    });
}

} // namespace liunian
