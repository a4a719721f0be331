#include "life/portraits.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/portraits.h"
#include "tables/schema/world.h"
#include "tools/checks/look_checks.h"

namespace liunian {
namespace {

using LookChecks = GameTest;

// Another named person, who wears a face of their own made from `face` with the changes given.
Row<M_Face> lookalikeOf(const QString& npc, const QString& wearer, const std::function<void(M_Face&)>& change)
{
    const auto model = M_Face::GetEntity(M_Npc::GetEntity(npc)->f_touxiang);
    const auto face = M_Face::NewEntity();
    *face = *model;
    face->f_name = "NV_planted";
    change(*face);
    M_Npc::GetEntity(wearer)->f_touxiang = face->f_name;
    return face;
}

// A head part of the same hair under the headwear of another.
QString underTheHatOf(const QString& head, const QString& hatted)
{
    const auto isHat = [](const QString& image) {
        const auto picture = M_OstrelTouXiangParts::GetEntity(image);
        return picture && (picture->f_weizhi == TouXiangWeiZhi::发饰前 || picture->f_weizhi == TouXiangWeiZhi::发饰后);
    };
    const auto part = M_OstrelTouXiangBuWei::NewEntity();
    *part = *M_OstrelTouXiangBuWei::GetEntity(head);
    part->f_name = "planted_head";
    const auto hats = M_OstrelTouXiangBuWei::GetEntity(hatted)->f_normal_parts;
    for (QStringList* images : {&part->f_normal_parts, &part->f_white_parts}) {
        images->removeIf(isHat);
        for (const QString& image : hats) {
            if (isHat(image))
                *images << image;
        }
    }
    return part->f_name;
}

TEST_F(LookChecks, TheGameTellsItsPeopleAndItsRoomsApart)
{
    EXPECT_EQ(facesAlike(), QStringList());
    EXPECT_EQ(districtsWithoutGround(), QStringList());
}

TEST_F(LookChecks, APlantedRepeatOfAFaceIsRefusedAsAreFacesThatDifferInOneLayer)
{
    // The same face on two people, and the rows of one person at two ages, which may.
    M_Npc::GetEntity("胡青藤")->f_touxiang = M_Npc::GetEntity("河洛掌柜")->f_touxiang;
    EXPECT_EQ(facesAlike(), QStringList{"胡青藤 and 河洛掌柜 look alike: the same face"});

    // Another mouth only; a mouth and brows.
    lookalikeOf("河洛掌柜", "胡青藤", [](M_Face& face) { face.f_maozi = "男_枭雄_嘴巴"; });
    EXPECT_EQ(facesAlike(), QStringList{"胡青藤 and 河洛掌柜 look alike: they differ only in the mouth"});
    M_Face::GetEntity("NV_planted")->f_meimao = "男_枭雄_眉毛";
    EXPECT_EQ(facesAlike(), QStringList());
}

TEST_F(LookChecks, LayersAreComparedAsDrawnAndTheGreyOfTheHairIsOne)
{
    // The brawler's face and that of the tomb sect's men are one drawing under two names: square, tanned.
    M_Face::GetEntity(M_Npc::GetEntity("河洛掌柜")->f_touxiang)->f_lianshi = "男_豪侠_脸型";
    const auto planted = lookalikeOf("河洛掌柜", "胡青藤", [](M_Face& face) { face.f_lianshi = "男_古墓派_脸型"; });
    EXPECT_EQ(facesAlike(), QStringList{"胡青藤 and 河洛掌柜 look alike: the same face"});

    planted->f_old = 68;
    EXPECT_EQ(facesAlike(), QStringList{"胡青藤 and 河洛掌柜 look alike: they differ only in the hair's grey"});
    planted->f_maozi = "男_枭雄_嘴巴";
    EXPECT_EQ(facesAlike(), QStringList());
}

TEST_F(LookChecks, WhatIsWornIsNoPartOfAFaceNorABeardThatYouthHides)
{
    // Another robe, another weapon and another hat over the same hair.
    const auto model = M_Face::GetEntity(M_Npc::GetEntity("河洛掌柜")->f_touxiang);
    const auto planted = lookalikeOf("河洛掌柜", "胡青藤", [](M_Face& face) {
        face.f_yifu = "男_官员_衣服高级";
        face.f_houbei = "男_少年_武器";
        face.f_qianfa = underTheHatOf(face.f_qianfa, "男_官员_头部");
    });
    for (const auto& [worn, was] : {std::pair{planted->f_yifu, model->f_yifu}, {planted->f_houbei, model->f_houbei}})
        ASSERT_NE(worn, was);
    ASSERT_NE(portraitOf(planted->f_name), portraitOf(model->f_name));
    EXPECT_EQ(facesAlike(), QStringList{"胡青藤 and 河洛掌柜 look alike: the same face"});

    // A beard shows from eighteen.
    planted->f_huzi = model->f_huzi.isEmpty() ? QString("男_枭雄_胡子1") : QString();
    EXPECT_EQ(facesAlike(), QStringList{"胡青藤 and 河洛掌柜 look alike: they differ only in the beard"});
    model->f_old = planted->f_old = 16;
    EXPECT_EQ(facesAlike(), QStringList{"胡青藤 and 河洛掌柜 look alike: the same face"});
}

TEST_F(LookChecks, ARoomOfNoKindOrOfAKindWithoutAGroundIsRefused)
{
    M_Area::GetEntity("ly_wg")->f_scene.clear();
    M_Area::GetEntity("dl_ywz")->f_scene = "pharmacy";
    EXPECT_EQ(districtsWithoutGround(), (QStringList{"ly_wg (振远武馆) is a room of no kind",
                                                     "dl_ywz (药王庄) is a pharmacy, which has no ground"}));
}

} // namespace
} // namespace liunian
