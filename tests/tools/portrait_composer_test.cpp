/*
 * Checks how a portrait is put together from layers, by planting sex, sect, rank and kind on one
 * character row and reading back the label, sprite or tint of single parts. The composer reads
 * that row when randomChar is called, so each test edits the row first and calls randomChar
 * afterwards. The steppers then work on the portrait that this call left.
 */
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/sects.h"
#include "tools/generators/HeadLayer.h"

namespace liunian {
namespace {

class PortraitComposer : public GameTest {
protected:
    // The composer always opens with the first character whose portrait is the monk's.
    static Row<M_Npc> monk()
    {
        return M_Npc::FindEntity([](const M_Npc& npc) { return npc.f_touxiang == "Seng"; });
    }

    // Built with the fixture, before a test body has changed the row; what a test plants reaches
    // the portrait through the next randomChar.
    HeadLayer composer;
};

TEST_F(PortraitComposer, RulesOfRankAndKindChooseTheLayers)
{
    const Row<M_Npc> npc = monk();
    ASSERT_TRUE(npc);
    npc->f_dengji = Dengji::江湖少侠;
    npc->f_menpai = MenPai::天龙寺;
    npc->f_diwei = DiWei::掌门;
    // The layers are drawn by chance, so one draw could agree by luck. Sixty draws must all give
    // the beard and clothes that rank and sect fix.
    for (int draw = 0; draw < 60; ++draw) {
        composer.randomChar();
        ASSERT_EQ(composer.shown(HeadLayer::huzi).label, "nan/huzi/hz_00");
        ASSERT_EQ(composer.shown(HeadLayer::yifu).sprite, "nan/yifu/yfa_shaolin_03");
    }
    // The monk's own head, whatever the lists drew.
    EXPECT_EQ(composer.shown(HeadLayer::qianfa).sprite, "nan/qianfa/qa_heshang");
    EXPECT_EQ(composer.shown(HeadLayer::houfa).sprite, "nan/houfa/ha_00");
    EXPECT_TRUE(HeadLayer::entries(HeadLayer::qianfa, Sex::男).contains(composer.shown(HeadLayer::qianfa).label));

    // The row is still the 掌门 of 天龙寺, so this also shows that the kind outweighs sect and rank in
    // the choice of clothes.
    npc->f_type = JueSeType::野怪;
    composer.randomChar();
    EXPECT_TRUE(composer.shown(HeadLayer::yifu).label.contains("shanzei"));
}

TEST_F(PortraitComposer, AMaidWearsClothesOfHerOwnList)
{
    const Row<M_Npc> npc = monk();
    npc->f_sex = Sex::女;
    npc->f_xing = "家";
    npc->f_ming = "丁";
    const QStringList& hers = HeadLayer::entries(HeadLayer::yifu, Sex::女);
    for (int draw = 0; draw < 60; ++draw) {
        composer.randomChar();
        ASSERT_TRUE(hers.contains(composer.shown(HeadLayer::yifu).label))
            << composer.shown(HeadLayer::yifu).label.toStdString();
    }
}

TEST_F(PortraitComposer, SteppingGoesRoundTheEndsAndGreyingSparesTheMonksHead)
{
    monk()->f_menpai = MenPai::武当派;
    monk()->f_diwei = DiWei::长老;
    composer.randomChar();
    // The sect's clothes are not in the list: a step starts it from its first entry.
    EXPECT_EQ(composer.shown(HeadLayer::yifu).label, "nan/yifu/yfa_wudang_02");
    // Even a step of 3 lands on the first entry, as there is no place in the list to count from.
    composer.changeYifu(3);
    EXPECT_EQ(composer.shown(HeadLayer::yifu).label, HeadLayer::entries(HeadLayer::yifu, Sex::男).first());
    const QStringList& backs = HeadLayer::entries(HeadLayer::houfa, Sex::男);
    // Starts from the first entry, so that one step back must wrap to the last. The loop ends only
    // if steps of 1 come round to it.
    while (composer.shown(HeadLayer::houfa).label != backs.first())
        composer.changeHoufa(1);
    composer.changeHoufa(-1);
    EXPECT_EQ(composer.shown(HeadLayer::houfa).label, backs.last());
    composer.changeHoufa(1);
    EXPECT_EQ(composer.shown(HeadLayer::houfa).label, backs.first());

    composer.changeColor(2);
    EXPECT_EQ(composer.shown(HeadLayer::qianfa).tint, (HeadLayer::Tint{255, 255, 255, 255}));
    for (const HeadLayer::Part part : {HeadLayer::houfa, HeadLayer::huzi, HeadLayer::meimao})
        EXPECT_EQ(composer.shown(part).tint, (HeadLayer::Tint{150, 150, 150, 255}));
    composer.changeColor(7);
    EXPECT_EQ(composer.shown(HeadLayer::meimao).tint, (HeadLayer::Tint{150, 150, 150, 255}));
}

} // namespace
} // namespace liunian
