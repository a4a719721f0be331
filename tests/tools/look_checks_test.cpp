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

TEST_F(LookChecks, TheGameTellsItsPeopleAndItsRoomsApart)
{
    EXPECT_EQ(facesAlike(), QStringList());
    EXPECT_EQ(districtsWithoutGround(), QStringList());
}

// What the check finds of the planted face and the one it was made from, with the distance that it gives.
QString plantedFault()
{
    const QStringList faults = facesAlike().filter("胡青藤 and 河洛掌柜");
    return faults.join(" / ");
}

TEST_F(LookChecks, APlantedRepeatOfAFaceIsRefusedAsIsOneThatDiffersOnlyInTheFeatures)
{
    M_Npc::GetEntity("胡青藤")->f_touxiang = M_Npc::GetEntity("河洛掌柜")->f_touxiang;
    EXPECT_EQ(facesAlike(), QStringList{"胡青藤 and 河洛掌柜 look alike: the same head"});

    // Another mouth and other brows under the same hair are hardly seen at the size of a portrait.
    const auto planted = lookalikeOf("河洛掌柜", "胡青藤", [](M_Face& face) {
        face.f_maozi = "男_枭雄_嘴巴";
        face.f_meimao = "男_枭雄_眉毛";
    });
    EXPECT_THAT(plantedFault().toStdString(),
                testing::StartsWith("胡青藤 and 河洛掌柜 look alike: their heads differ by 0.0"));

    // Another head, or the white hair of age, is seen at a glance.
    const auto model = M_Face::GetEntity(M_Npc::GetEntity("河洛掌柜")->f_touxiang);
    planted->f_qianfa = model->f_qianfa == "男_官员_头部" ? QString("男_豪侠_头部") : QString("男_官员_头部");
    EXPECT_EQ(plantedFault(), QString());
    planted->f_qianfa = model->f_qianfa;
    planted->f_old = 68;
    EXPECT_EQ(plantedFault(), QString());
}

TEST_F(LookChecks, HeadsAreComparedAsDrawnAndWhatIsWornIsNoPartOfThem)
{
    // The brawler's face and that of the tomb sect's men are one drawing under two names: square, tanned.
    M_Face::GetEntity(M_Npc::GetEntity("河洛掌柜")->f_touxiang)->f_lianshi = "男_豪侠_脸型";
    const auto planted = lookalikeOf("河洛掌柜", "胡青藤", [](M_Face& face) { face.f_lianshi = "男_古墓派_脸型"; });
    EXPECT_EQ(facesAlike(), QStringList{"胡青藤 and 河洛掌柜 look alike: the same head"});

    // Another robe and another weapon.
    const auto model = M_Face::GetEntity(M_Npc::GetEntity("河洛掌柜")->f_touxiang);
    planted->f_yifu = "男_官员_衣服高级";
    planted->f_houbei = "男_少年_武器";
    for (const auto& [worn, was] : {std::pair{planted->f_yifu, model->f_yifu}, {planted->f_houbei, model->f_houbei}})
        ASSERT_NE(worn, was);
    ASSERT_NE(portraitOf(planted->f_name), portraitOf(model->f_name));
    EXPECT_EQ(facesAlike(), QStringList{"胡青藤 and 河洛掌柜 look alike: the same head"});

    // A full beard shows from eighteen.
    model->f_huzi.clear();
    planted->f_huzi = "男_恶汉_胡子1";
    EXPECT_EQ(facesAlike(), QStringList());
    model->f_old = planted->f_old = 16;
    EXPECT_EQ(facesAlike(), QStringList{"胡青藤 and 河洛掌柜 look alike: the same head"});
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
