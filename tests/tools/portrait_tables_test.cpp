/*
 * Runs the portrait tables from the parts to the finished face: how hair parts are sorted by
 * colour, how faces are handed out to people without one, and how the editor stores heads and
 * faces. The tests add their own people to the game's tables first, because both giveEveryoneAFace
 * and the editor find them there.
 */
#include "life/portraits.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/portraits.h"
#include "tables/schema/sects.h"
#include "tools/checks/look_checks.h"
#include "tools/generators/NPCTouXiangCreate.h"
#include "tools/generators/character_faces.h"

namespace liunian {
namespace {

using PortraitTables = GameTest;

// Everyone made here is called 张三 and differs only by key, which is what sets up the clash of
// names; a caller who needs distinct people must change f_ming.
Row<M_Npc> newcomer(const QString& key)
{
    auto npc = M_Npc::NewEntity();
    npc->f_name = key;
    npc->f_xing = "张";
    npc->f_ming = "三";
    npc->f_type = JueSeType::普通;
    npc->f_menpai = MenPai::武当派;
    npc->f_diwei = DiWei::护法;
    return npc;
}

TEST_F(PortraitTables, AGroupNamedWhiteStillHasBlackAndWhiteHair)
{
    // The group's own name holds 白, so looking for that character anywhere in a part's name would
    // count the black hair as white.
    const auto hair = M_OstrelTouXiangBuWei::GetEntity("男_白驼山_头发1");
    EXPECT_EQ(hair->f_normal_parts, (QStringList{"男_白驼山_黑头发", "男_白驼山_黑后发"}));
    EXPECT_EQ(hair->f_white_parts, (QStringList{"男_白驼山_白头发", "男_白驼山_白后发"}));
}

TEST_F(PortraitTables, NamesakesGetFacesOfTheirOwnInTheRobeOfTheirRank)
{
    const auto first = newcomer("first");
    const auto second = newcomer("second");
    giveEveryoneAFace();
    EXPECT_EQ(first->f_touxiang, "NV_张三");
    // NV_张三 is already taken by the first, so the second gets a 0 after it.
    EXPECT_EQ(second->f_touxiang, "NV_张三0");
    EXPECT_NE(portraitOf(*first), portraitOf(*second));
    EXPECT_TRUE(portraitOf(*first).contains("男/武当派/中级衣服"));
}

TEST_F(PortraitTables, MadeUpFacesOfNamedPeopleAreToldApart)
{
    // A dozen elders of one sect and rank, whose faces one recipe makes up: as many as its heads, their knots and hats,
    // and the ages of an elder can tell apart at a glance beside the rest of the world.
    const QString names = "甲乙丙丁戊己庚辛壬癸子丑";
    for (const QChar name : names) {
        const auto npc = newcomer(QString("elder") + name);
        npc->f_ming = name;
    }
    giveEveryoneAFace();
    EXPECT_EQ(facesAlike(), QStringList());
}

TEST_F(PortraitTables, TheEditorStoresAHeadOnceAndKeepsTheFaceItShows)
{
    const auto npc = newcomer("first");
    NPCTouXiangCreate editor;
    editor.StartCharacter();
    // The row count bounds the search, so it ends even if the key never turns up.
    for (int left = M_Npc::CountEntities(); left > 0 && editor.originName() != "first"; --left)
        editor.NextNPC();

    // Held by reference, so the results read below follow what SaveTouBu does: the first save
    // moves it from 0 to 1, and Pre goes back to 0, where the same head is refused.
    auto& ornament = editor.toggle(TouXiangPartType::发饰);
    while (ornament.GetResult() != 0)
        ornament.Next();
    editor.SaveTouBu();
    EXPECT_EQ(editor.hint(), "成功保存");
    EXPECT_EQ(ornament.GetResult(), 1);
    ornament.Pre();
    editor.SaveTouBu();
    EXPECT_EQ(editor.hint(), "重复！！");
    EXPECT_EQ(ornament.GetResult(), 0);

    editor.SaveTouXiang();
    EXPECT_EQ(M_Face::GetEntity(npc->f_touxiang)->f_yifu, "男_武当派_衣服中级");
}

} // namespace
} // namespace liunian
