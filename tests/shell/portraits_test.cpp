/*
 * Reads hero and character portraits as strings of layers parted by '|', each a picture path with
 * an optional tint after '~'. The fixture dresses the shared hero in known parts; tests change his
 * age, parts or story point and read the string again. The later tests turn the part selectors
 * back and forth, one of them passing its choice through a callback to a preview.
 */
#include "life/portraits.h"

#include "engine/files.h"
#include "life/hero.h"
#include "shell/CreateTouXiang.h"
#include "shell/NPCTouXiangToggle.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/portraits.h"
#include "tables/schema/slots.h"

#include <QFile>

namespace liunian {
namespace {

using Type = TouXiangPartType;

class Portraits : public GameTest {
protected:
    Portraits()
    {
        option()->f_zhujue = GameZhuJue::普通;
        hero()->f_lianshi = "男_少年_脸型";
        hero()->f_meimao = "男_少年_眉毛";
        hero()->f_huzi = "男_少年_胡子";
        hero()->f_qianfa = "男_少年_头部";
    }

    // What follows the stem in the hero's portrait at that age, or "hidden".
    static QString tintOf(const QString& stem, int old)
    {
        // The age stays on the shared hero after the call.
        hero()->f_old = old;
        for (const QString& layer : heroPortrait().split('|')) {
            // The slash makes the whole file name match, not just its end. A layer ending in
            // "/白头发~505050ff" gives "505050ff", and one without '~' gives "", which is why a
            // missing layer needs the separate answer "hidden".
            if (layer.section('~', 0, 0).endsWith('/' + stem))
                return layer.section('~', 1);
        }
        return "hidden";
    }
};

TEST_F(Portraits, TheHeroAges)
{
    // Pairs of ages stand on both sides of a change: the beard appears between 17 and 18, and the
    // alpha of the wrinkles drops from 8a to 78 between 69 and 70.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"白胡子", 17, "hidden"},   {"白胡子", 18, "323232ff"}, {"白头发", 45, "505050ff"}, {"白头发", 59, "dadadaff"},
        {"白头发", 80, "ffffffff"}, {"皱纹", 29, "hidden"},     {"皱纹", 69, "ffffff8a"},   {"皱纹", 70, "ffffff78"},
        {"发饰", 45, ""},           {"武器", 45, "hidden"},
    };
    for (const auto& [stem, old, tint] : cases)
        EXPECT_EQ(tintOf(stem, old), tint) << stem << " at " << old;
}

TEST_F(Portraits, EveryPartCanBeWornByAChild)
{
    M_OstrelTouXiangBuWei::ForEachEntity([](const M_OstrelTouXiangBuWei& part) {
        PortraitLayers layers;
        layers.show(part.f_type, M_OstrelTouXiangBuWei::GetEntity(part.f_name), true);
        // A part that draws nothing at ten yields an empty string. Without SkipEmptyParts that
        // would count as one nameless layer, and its picture would be sought in vain.
        for (const QString& layer : layers.path(10).split('|', Qt::SkipEmptyParts))
            EXPECT_TRUE(QFile::exists(sharePath("art/" + layer.section('~', 0, 0) + ".svg"))) << layer.toStdString();
        if (part.f_type == TouXiangPartType::眼睛) {
            EXPECT_NE(layers.path(14), layers.path(15));
        }
    });
}

TEST_F(Portraits, OnlyTheStubbleOfAMonkHasItsOwnGrey)
{
    hero()->f_qianfa = shavenHead;
    // Ordinary hair at 45 is 505050ff, as in the table of ages above; the eyebrows keep that grey
    // here.
    EXPECT_EQ(tintOf("白头发", 45), "a5a5a5ff");
    EXPECT_EQ(tintOf("白眉毛", 45), "505050ff");
    EXPECT_EQ(tintOf("白辫子", 45), "hidden");
}

TEST_F(Portraits, APresetHeroChangesWithHisStoryButHisSlotDoesNot)
{
    const QString young = portraitOf(*M_Npc::GetEntity("白羽飞1"));
    option()->f_zhujue = GameZhuJue::白羽飞;
    EXPECT_EQ(portraitOf("ZhuJue"), young);

    hero()->f_zhuxian_point = 1;
    EXPECT_EQ(heroPortrait(), portraitOf(*M_Npc::GetEntity("白羽飞2")));
    EXPECT_NE(heroPortrait(), young);

    const auto slot = M_CunDangs::NewEntity();
    slot->f_zhujue = GameZhuJue::白羽飞;
    // The story point is still 1 at this moment, so the slot's picture cannot come from the
    // running life.
    EXPECT_EQ(slotPortrait(*slot), young);
}

TEST_F(Portraits, EverySelectorOffersAChoiceAndWrapsRound)
{
    for (const Sex sex : enumMembers<Sex>()) {
        for (const Type type : {Type::脸型, Type::眼睛, Type::眉毛, Type::嘴巴, Type::头部}) {
            NPCTouXiangToggle row(type);
            QString reported;
            row.InitPart([&](const NPCTouXiangToggle::Part& part) { reported = part->f_name; });
            row.SetSex(sex);
            ASSERT_GE(row.count(), 6);
            EXPECT_TRUE(row.GetBuWei()->f_isdefault);
            // One step back from the first entry must land on the last, and one step on must
            // return to "0".
            row.Pre();
            EXPECT_EQ(row.GetResult(), row.count() - 1);
            EXPECT_EQ(reported, row.GetBuWeiName());
            row.Next();
            EXPECT_EQ(row.showname(), "0");
        }
    }
}

TEST_F(Portraits, ASelectorStaysInsideAShorterList)
{
    // With the flags cleared no part can be picked for being the default, so the index itself is
    // put to the test.
    M_OstrelTouXiangBuWei::ForEachEntity([](M_OstrelTouXiangBuWei& part) { part.f_isdefault = false; });
    NPCTouXiangToggle eyes(Type::眼睛);
    eyes.SetSex(Sex::男);
    eyes.Pre();
    const int lastOfMen = eyes.GetResult();
    eyes.SetSex(Sex::女);
    // The test needs a women's list too short for the old index. With index 9 and 8 entries, the
    // selector must come to rest on 7.
    ASSERT_LE(eyes.count(), lastOfMen);
    EXPECT_EQ(eyes.GetResult(), eyes.count() - 1);
}

TEST_F(Portraits, AWomanHasNoBeard)
{
    CreateTouXiang preview;
    NPCTouXiangToggle beard(Type::胡子);
    beard.InitPart([&](const NPCTouXiangToggle::Part& part) { preview.UpdatePart(true, part); });
    beard.SetSex(Sex::男);
    beard.Next();
    EXPECT_TRUE(preview.path().contains("胡子"));

    beard.SetSex(Sex::女);
    beard.Next();
    // The preview is told the sex separately from the selector.
    preview.SetSex(Sex::女);
    EXPECT_FALSE(beard.isShown());
    EXPECT_EQ(beard.GetBuWeiName(), "");
    EXPECT_EQ(preview.path(), "");
}

} // namespace
} // namespace liunian
