/*
 * Builds the tables from which portraits are put together, starting from the folders of drawings.
 * Each drawing becomes an image row with a slot. The images of one sex and group are then gathered
 * into parts, parts into whole heads, and the parts offered at character creation are marked.
 * Every stage finds the rows of the one before by their names, so the order is fixed. Rows are
 * added without looking for existing ones, so a second run would double them.
 */
#include "tools/generators/portrait_catalogue.h"

#include "engine/files.h"
#include "engine/log.h"
#include "life/PortraitLayers.h"
#include "tables/schema/hero.h"
#include "tables/schema/portraits.h"
#include "tables/schema/sects.h"

#include <QDir>

namespace liunian {
namespace {

using Image = M_OstrelTouXiangParts;
using BuWei = M_OstrelTouXiangBuWei;
using Slot = TouXiangWeiZhi;
using Type = TouXiangPartType;

// Whole stems are tried before fragments: 黑胡子 also contains 胡子 and would otherwise land in the
// lower beard slot. A fragment counts only after at least one other character, so 高级衣服 is a robe
// but a bare 衣服 is 待定, which no part asks for.
Slot slotOf(const QString& stem)
{
    static const std::pair<QStringList, Slot> named[] = {
        {{"武器"}, Slot::武器},
        {{"脸型"}, Slot::脸型},
        {{"嘴巴"}, Slot::嘴巴},
        {{"眼睛"}, Slot::眼睛},
        {{"皱纹"}, Slot::皱纹},
        {{"发饰"}, Slot::发饰前},
        {{"黑胡子", "白胡子"}, Slot::胡子上},
        {{"黑眉毛", "白眉毛"}, Slot::眉毛},
        {{"黑头发", "白头发"}, Slot::头发},
        {{"黑后发", "白后发"}, Slot::头发后下},
        {{"黑辫子", "白辫子"}, Slot::头发后上},
    };
    for (const auto& [stems, slot] : named) {
        if (stems.contains(stem))
            return slot;
    }
    if (stem.indexOf("衣服") > 0)
        return Slot::衣服;
    return stem.indexOf("胡子") > 0 ? Slot::胡子下 : Slot::待定;
}

// Builds the parts of one group.
class Group {
public:
    Group(Sex sex, QString name) : m_sex(sex), m_name(std::move(name)) {}

    void addParts() const
    {
        addSingle(Type::武器, Slot::武器);
        // The wrinkles belong to the face part, so they come and go with the face shape. A group
        // without wrinkles just adds nothing here.
        add(Type::脸型, "脸型")->f_normal_parts = images({Slot::脸型}).mid(0, 1) + images({Slot::皱纹}).mid(0, 1);
        addSingle(Type::眼睛, Slot::眼睛);
        addSingle(Type::嘴巴, Slot::嘴巴);
        addGreying(Type::眉毛, Slot::眉毛);
        addInTwoPieces(Type::胡子, images({Slot::胡子上}), images({Slot::胡子下}));
        addRobes();
        // Back hair alone makes no part. Without this check it would be taken for the group's
        // whole hair.
        if (const QStringList hair = images({Slot::头发}); !hair.isEmpty())
            addInTwoPieces(Type::头发, hair, images({Slot::头发后下}));
        addGreying(Type::辫子, Slot::头发后上);

        // Numbered from 0 in the order of the images. Heads are built with 发饰0 only.
        const QStringList ornaments = images({Slot::发饰前, Slot::发饰后});
        for (int i = 0; i < ornaments.size(); ++i)
            add(Type::发饰, QString("发饰%1").arg(i), QString("_%1").arg(i))->f_normal_parts << ornaments[i];
    }

    void addOwnHead() const
    {
        // Hair that has a back piece is stored as 头发1, the whole, and other hair as plain 头发. A
        // group with neither gets no head.
        const auto hair = part("头发1") ? part("头发1") : part("头发");
        if (!hair)
            return;
        addHead(partName(m_sex, m_name, "头部"), hair, part("辫子"), part("发饰0"));
        if (m_name != enumName(MenPai::少林寺))
            return;
        // The one shaven head serves both sexes.
        if (m_sex == Sex::男)
            addHead(shavenHead, hair, nullptr, part("发饰0"));
        hair->f_showname = "菩提门";
    }

private:
    Row<BuWei> part(const QString& kind) const { return BuWei::GetEntity(partName(m_sex, m_name, kind)); }

    // The names come in the order of the image rows, whatever the order of `layers`.
    QStringList images(const QList<Slot>& layers) const
    {
        const QString sex = enumName(m_sex);
        QStringList names;
        Image::ForEachEntity([&](const Image& image) {
            if (layers.contains(image.f_weizhi) && image.f_sex == sex && image.f_parent == m_name)
                names << image.f_name;
        });
        return names;
    }

    // `kind` goes into the key and `labelSuffix` into the label: 胡子1 with "_1" gives 男_白驼山_胡子1,
    // shown as 白驼山_1. The row is made even if there is nothing to put in it, so callers check for
    // images first.
    Row<BuWei> add(Type type, const QString& kind, const QString& labelSuffix = {}) const
    {
        const auto row = BuWei::NewEntity();
        row->f_name = partName(m_sex, m_name, kind);
        row->f_showname = m_name + labelSuffix;
        row->f_type = type;
        row->f_sex = m_sex;
        return row;
    }

    // Only the stem tells the colour: a group's name may hold either word, as 白驼山 does.
    static void addBothColours(const Row<BuWei>& row, const QStringList& names)
    {
        const auto coloured = [&](const QString& colour) {
            const auto found = std::ranges::find_if(
                names, [&](const QString& name) { return name.section('_', -1).contains(colour); });
            // A colour that was not drawn falls back to the first image, so `names` must not be
            // empty.
            return found != names.end() ? *found : names.first();
        };
        row->f_has_white = true;
        // Appends, so that a second call adds the back piece to the same part: 黑头发 and 黑后发 in one
        // list, 白头发 and 白后发 in the other.
        row->f_normal_parts << coloured("黑");
        row->f_white_parts << coloured("白");
    }

    void addSingle(Type type, Slot slot) const
    {
        if (const QStringList names = images({slot}); !names.isEmpty())
            add(type, enumName(type))->f_normal_parts << names.first();
    }

    void addGreying(Type type, Slot slot) const
    {
        // A single image cannot show greying, so it becomes an ordinary part without
        // `f_has_white`.
        if (const QStringList names = images({slot}); names.size() >= 2)
            addBothColours(add(type, enumName(type)), names);
        else
            addSingle(type, slot);
    }

    // With both pieces there are two parts: the whole, and the first piece alone.
    void addInTwoPieces(Type type, const QStringList& first, const QStringList& second) const
    {
        const QString kind = enumName(type);
        if (!first.isEmpty() && !second.isEmpty()) {
            const auto whole = add(type, kind + "1", "_1");
            addBothColours(whole, first);
            addBothColours(whole, second);
            addBothColours(add(type, kind + "2", "_2"), first);
        } else if (const QStringList only = first + second; !only.isEmpty()) {
            // With one piece only, the kind carries no number.
            addBothColours(add(type, kind), only);
        }
    }

    void addRobes() const
    {
        for (const QString& name : images({Slot::衣服})) {
            const int tier = name.contains("高级") ? 2 : name.contains("中级") ? 1 : 0;
            const auto robe = add(Type::衣服, robeKind(tier), "_" + robeKind(tier).right(2));
            robe->f_normal_parts << name;
            // A group that is not named after a sect has robes for 江湖, people without one.
            robe->f_menpai = parseEnum<MenPai>(m_name).value_or(MenPai::江湖);
            robe->f_menpai_lv = tier;
        }
    }

    Sex m_sex;
    QString m_name;
};

// A group exists where there is a face shape. Images in a folder without one get rows but never
// become parts.
std::vector<Group> groups()
{
    std::vector<Group> found;
    for (const Sex sex : {Sex::女, Sex::男}) {
        Image::ForEachEntity([&](const Image& image) {
            if (image.f_weizhi == Slot::脸型 && image.f_sex == enumName(sex))
                found.emplace_back(sex, image.f_parent);
        });
    }
    return found;
}

void offerChoices()
{
    M_PortraitChoice::ForEachEntity([](const M_PortraitChoice& choice) {
        const auto part = BuWei::GetEntity(choice.f_name);
        // Leaves only this choice out, the rest are still marked.
        if (!part)
            return logError("character creation offers a part that is not drawn: " + choice.f_name);
        part->f_is_zhujue = true;
        part->f_index = choice.Index();
        part->f_isdefault = choice.f_isdefault;
    });
}

} // namespace

QString portraitImageFolder()
{
    return sharePath("art/Texture/ostrel_touxiang");
}

// Sex and group are read from the last two folder names, so a drawing must lie exactly in
// sex/group: 男/少林寺/脸型.png becomes 男_少林寺_脸型.
void CreatePart(const QString& folder)
{
    const QDir directory(folder);
    const QString group = directory.dirName();
    const QString sex = QFileInfo(directory.absolutePath()).dir().dirName();
    // Sorted by name, so that the row order, and with it the ornament numbers and every pick of a
    // first image, does not depend on the file system.
    for (const QFileInfo& file : directory.entryInfoList(QDir::Files, QDir::Name)) {
        if (file.suffix() == "meta")
            continue;
        const QStringList place{sex, group, file.completeBaseName()};
        logInfo(place.join(':'));
        const auto image = Image::NewEntity();
        image->f_name = place.join('_');
        image->f_path = "ostrel_touxiang/" + place.join('/');
        image->f_weizhi = slotOf(place.last());
        image->f_sex = sex;
        image->f_parent = group;
    }
    for (const QString& inner : directory.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        CreatePart(directory.filePath(inner));
}

void CreateBuWei()
{
    for (const Group& group : groups())
        group.addParts();
}

// `braid` and `ornament` may be null, `hair` may not, since the head takes its sex and label from
// it.
Row<BuWei> addHead(const QString& name, const Row<BuWei>& hair, const Row<BuWei>& braid, const Row<BuWei>& ornament)
{
    const auto head = BuWei::NewEntity();
    head->f_name = name;
    head->f_showname = hair->f_name + "_";
    head->f_type = Type::头部;
    head->f_sex = hair->f_sex;
    head->f_has_white = true;
    for (const Row<BuWei>& piece : {hair, braid, ornament}) {
        if (!piece)
            continue;
        head->f_normal_parts << piece->f_normal_parts;
        // A piece without a white version lends its ordinary images, so an ornament stays on when
        // the hair turns white.
        head->f_white_parts << (piece->f_has_white ? piece->f_white_parts : piece->f_normal_parts);
    }
    return head;
}

// Reads the marks set by `offerChoices`, so it finds nothing before the catalogue is built.
// Namesakes count even if they are not marked themselves.
QStringList duplicateHeroParts()
{
    QStringList names;
    BuWei::ForEachEntity([&](const BuWei& part) {
        const auto isNamesake = [&](const BuWei& other) { return other.f_name == part.f_name; };
        if (part.f_is_zhujue && BuWei::CountEntities(isNamesake) > 1)
            names << part.f_name;
    });
    return names;
}

// The key that links everything here. Image names follow the same pattern, but live in a table of
// their own.
QString partName(Sex sex, const QString& group, const QString& kind)
{
    return enumName(sex) + '_' + group + '_' + kind;
}

// `tier` must be 0, 1 or 2, as it is used as an index unchecked.
QString robeKind(int tier)
{
    return std::array{"衣服低级", "衣服中级", "衣服高级"}[tier];
}

void buildPortraitCatalogue()
{
    CreatePart(portraitImageFolder());
    CreateBuWei();
    for (const Group& group : groups())
        group.addOwnHead();
    offerChoices();
}

} // namespace liunian
