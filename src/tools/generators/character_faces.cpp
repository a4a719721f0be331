#include "tools/generators/character_faces.h"

#include "engine/log.h"
#include "engine/random.h"
#include "life/PortraitLayers.h"
#include "life/portraits.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/portraits.h"
#include "tables/schema/sects.h"
#include "tools/generators/drawn_heads.h"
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
    Painter(const M_Npc& npc, const M_FaceRecipe& recipe, DrawnHeads& heads)
        : m_npc(npc), m_recipe(recipe), m_heads(heads), m_dice(seedOf(npc.f_name))
    {
    }

    void paint(M_Face& face)
    {
        drawHead(face, false);
        face.f_yifu = anyPart(hasSect() ? QStringList{sect()} : m_recipe.f_robes, {robeKind(robeTierOf(m_npc))});
        face.f_houbei = weapon();
        if (!isNamedPerson(m_npc))
            return;
        // People met by name are told apart by their heads: one too near another's is drawn again, age, hair and hat,
        // features and beard, and the one that stands farthest from everyone is kept.
        const std::vector<const M_Face*> others = facesToTellApartFrom();
        double apart = m_heads.nearest(face, others, 0);
        Head best = headOf(face);
        for (int tries = 0; tries < 200 && apart < DrawnHeads::leastApart; ++tries) {
            drawHead(face, true);
            if (const double now = m_heads.nearest(face, others, apart); now > apart) {
                apart = now;
                best = headOf(face);
            }
        }
        wear(face, best);
        // Of the heads mixed for the tries, only the one worn is kept.
        for (const Row<M_OstrelTouXiangBuWei>& mixed : m_mixed) {
            if (mixed->f_name != face.f_qianfa)
                mixed.Delete();
        }
    }

private:
    // What a face is told apart by.
    struct Head {
        int old;
        QString lianshi, houfa, meimao, maozi, huzi, qianfa;
    };
    static Head headOf(const M_Face& face)
    {
        return {face.f_old, face.f_lianshi, face.f_houfa, face.f_meimao, face.f_maozi, face.f_huzi, face.f_qianfa};
    }
    static void wear(M_Face& face, const Head& head)
    {
        face.f_old = head.old;
        face.f_lianshi = head.lianshi;
        face.f_houfa = head.houfa;
        face.f_meimao = head.meimao;
        face.f_maozi = head.maozi;
        face.f_huzi = head.huzi;
        face.f_qianfa = head.qianfa;
    }

    // Drawn again, the head may be any of the recipe's, not only one that few of the sect wear.
    void drawHead(M_Face& face, bool isAgain)
    {
        face.f_old = age();
        drawFeatures(face);
        face.f_huzi = face.f_old > m_dice.integer(26, 42) ? beard() : QString();
        face.f_qianfa = head(isAgain);
    }

    void drawFeatures(M_Face& face)
    {
        face.f_lianshi = anyPart(m_recipe.f_features, {"脸型"});
        face.f_houfa = anyPart(m_recipe.f_features, {"眼睛"});
        face.f_meimao = anyPart(m_recipe.f_features, {"眉毛"});
        face.f_maozi = anyPart(m_recipe.f_features, {"嘴巴"});
    }

    QString beard() { return anyPart(m_recipe.f_features, {"胡子1", "胡子"}); }

    // The faces of the other named people who have one so far, and of those whose faces were picked by hand.
    std::vector<const M_Face*> facesToTellApartFrom() const
    {
        std::vector<const M_Face*> others;
        QSet<QString> taken;
        const auto add = [&](const Row<M_Face>& face) {
            if (face && !taken.contains(face->f_name)) {
                taken.insert(face->f_name);
                others.push_back(&*face);
            }
        };
        M_Npc::ForEachEntity([&](const M_Npc& other) {
            if (isNamedPerson(other) && !isOnePerson(other, m_npc))
                add(M_Face::GetEntity(other.f_touxiang));
        });
        const QString name = shownName(m_npc);
        for (const Row<M_Face>& picked : M_Face::FindEntities(
                 [&](const M_Face& face) { return !face.f_wearers.isEmpty() && !face.f_wearers.contains(name); }))
            add(picked);
        return others;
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

    QString head(bool isAgain)
    {
        if (m_recipe.f_heads == QStringList{shavenHead})
            return shavenHead;
        if (hasSect() && m_npc.f_type == JueSeType::龙套 && m_npc.f_diwei < DiWei::入室弟子)
            return partName(m_npc.f_sex, sect(), "头部");
        if (isAgain)
            return m_dice.integer(0, 2) == 0 ? anyPart(m_recipe.f_heads, {"头部"}) : mixedHead();

        // At a glance people are told apart by their heads, so those who live together share as few as possible.
        std::map<int, QStringList> groupsByWearers;
        for (const QString& group : m_recipe.f_heads) {
            const QString name = headName(group);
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

    // The hair of one of the recipe's heads, with the knot or braid and the headwear of others, or without:
    // "女_侠女·闺秀· 仙子_头部". A monk's shaven head is not mixed.
    QString mixedHead()
    {
        QStringList groups = m_recipe.f_heads;
        groups.removeIf([&](const QString& group) { return isShavenHead(headName(group)); });
        const auto part = [&](const QString& group, const QString& kind) {
            return M_OstrelTouXiangBuWei::GetEntity(partName(m_npc.f_sex, group, kind));
        };
        QStringList withHair;
        for (const QString& group : groups) {
            if (part(group, "头发1") || part(group, "头发"))
                withHair << group;
        }
        if (withHair.size() < 2)
            return anyPart(m_recipe.f_heads, {"头部"});
        const QString hair = withHair.value(m_dice.integer(0, int(withHair.size())));
        // Each of the others, or nothing, as often as any one of them.
        const auto another = [&](const QString& kind) {
            const int drawn = m_dice.integer(0, int(groups.size()) + 1);
            return drawn < groups.size() && part(groups[drawn], kind) ? groups[drawn] : QString();
        };
        const QString braid = another("辫子");
        const QString ornament = another("发饰0");
        // Drawn together as the group draws them, it is the group's own head.
        if (ornament == hair && (braid == hair || (braid.isEmpty() && !part(hair, "辫子"))))
            return anyPart({hair}, {"头部"});
        const QString name = partName(m_npc.f_sex, QStringList{hair, braid, ornament}.join(u'·'), "头部");
        if (!M_OstrelTouXiangBuWei::GetEntity(name)) {
            m_mixed.push_back(addHead(name, part(hair, "头发1") ? part(hair, "头发1") : part(hair, "头发"),
                                      braid.isEmpty() ? nullptr : part(braid, "辫子"),
                                      ornament.isEmpty() ? nullptr : part(ornament, "发饰0")));
        }
        return name;
    }

    // The temple's own shaven head is named by itself.
    QString headName(const QString& group) const
    {
        return group == shavenHead ? shavenHead : partName(m_npc.f_sex, group, "头部");
    }

    QString anyPart(const QStringList& groups, const QStringList& kinds)
    {
        QStringList drawn;
        for (const QString& group : groups) {
            for (const QString& kind : kinds) {
                const QString name = kind == "头部" ? headName(group) : partName(m_npc.f_sex, group, kind);
                if (M_OstrelTouXiangBuWei::GetEntity(name))
                    drawn << name;
            }
        }
        return drawn.value(m_dice.integer(0, static_cast<int>(drawn.size())));
    }

    const M_Npc& m_npc;
    const M_FaceRecipe& m_recipe;
    DrawnHeads& m_heads;
    Random m_dice;
    Rows<M_OstrelTouXiangBuWei> m_mixed;
};

QString madeUpFace(const M_Npc& npc, DrawnHeads& heads)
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
    Painter(npc, *recipe, heads).paint(*face);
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
    DrawnHeads heads;
    M_Npc::ForEachEntity([&](M_Npc& npc) {
        if (npc.f_touxiang.isEmpty())
            npc.f_touxiang = readyPicture(npc);
        if (npc.f_touxiang.isEmpty())
            npc.f_touxiang = madeUpFace(npc, heads);
    });
}

} // namespace liunian
