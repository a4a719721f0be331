/*
 * Covers the invention of an art in seclusion, from the conditions for starting, through naming
 * and sharing out points, to improving and forgetting it. Some steps go through the page as a
 * player would take them, others call ZiChuang directly to set up an art quickly. Both work on the
 * same stored art and record, so a test that invents several arts forgets one before it makes the
 * next.
 */
#include "engine/random.h"
#include "engine/rich_text.h"
#include "life/hero.h"
#include "martial/art_training.h"
#include "screens/martial/BiGuanPage.h"
#include "shell/GamePage.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

class Seclusion : public GameTest {
protected:
    Seclusion()
    {
        beginLife();
        GamePage::ShowBiGuan();
    }

    static BiGuanPage& page() { return *findScreen<BiGuanPage>(); }

    // The tuple holds values, so a snapshot can still be compared after the art has been improved
    // or forgotten.
    static auto traits()
    {
        const M_GWuGong& art = *ZiChuang::art();
        return std::tuple(art.f_attackareaname, art.f_liansuo_fg1, art.f_buff1);
    }
};

TEST_F(Seclusion, LeadsFromTheGatesToAnArtThatIsSaved)
{
    page().createWugong();
    EXPECT_EQ(talk::results(), "武器精通未达到最大值");

    hero()->f_qiangbang = 100;
    page().createWugong();
    EXPECT_EQ(talk::choices(), (QStringList{"枪法", "棍法", "再想想"}));
    talk::choose("棍法");

    // One character is too short and seven are too long.
    for (const char* unfit : {"棍", "一二三四五六七"}) {
        page().typeName(unfit);
        page().confirmZiChuang();
        EXPECT_EQ(talk::results(), "这个名字不合礼数，请换一个。");
    }
    // The tag has to survive as plain characters of the name, as the message after the invention
    // shows.
    page().typeName("<b>神棍");
    const QVariantList points = page().draft()["points"].toList();
    // Picks the first pool that holds a point, since one is about to be taken from it; the point
    // left over then blocks the confirmation.
    const int pool =
        int(std::ranges::find_if(points, [](const QVariant& n) { return n.toInt() > 0; }) - points.begin());
    page().takePoint(pool);
    page().confirmZiChuang();
    EXPECT_EQ(talk::results(), "你还有随机点数没有分配完。");

    page().addPoint(pool);
    page().confirmZiChuang();
    EXPECT_EQ(talk::results(), "成功自创出了「<b>神棍」");

    // What follows is read after a reload, so it proves that the art was saved and not merely held
    // in memory.
    quitAndContinue();
    EXPECT_EQ(hero()->f_xingdongli, 3);
    EXPECT_EQ(ZiChuang::art()->f_type, BingQiType::棍);
    EXPECT_EQ(ZiChuang::art()->f_liansuo_mp, LianSuo_MP::武当派);
    EXPECT_EQ(heroArt(ZiChuang::m_zuChuangName)->f_currentlv, 9);
}

TEST_F(Seclusion, TheSamePointsGiveTheSameArtAndLeaveTheDiceAlone)
{
    const auto invent = [](int seed) {
        seedRandom(seed);
        ZiChuang::ziChuangWuGong(BingQiType::剑, {10, 3, 0, 7}, "无名剑");
        // A fresh generator with the same seed must give the same first number, so the invention
        // drew nothing from the shared dice.
        EXPECT_EQ(randomInt(0, 1'000'000), Random(seed).integer(0, 1'000'000));
        // The result has to be taken before the art is forgotten on the next line.
        const auto result = std::tuple(traits(), ZiChuang::record()->f_percent);
        ZiChuang::yiWangZiChuang();
        return result;
    };
    const int levelRows = M_GWuGongDetail::CountEntities();
    EXPECT_EQ(invent(1), invent(2));
    // Two arts were made and forgotten, so equal counts mean that their level rows went with them.
    EXPECT_EQ(M_GWuGongDetail::CountEntities(), levelRows);
    EXPECT_FALSE(heroArt(ZiChuang::m_zuChuangName));
}

TEST_F(Seclusion, EveryKindImprovesToTheEndAndKeepsWhatIsLocked)
{
    for (int kind = 0; kind < int(BingQiType::内功); ++kind) {
        ZiChuang::ziChuangWuGong(BingQiType(kind), ZiChuang::randomPoints(), "无名功");
        page().typeName("有名功");
        // Even kinds lock all three aspects and odd kinds lock none, so one loop tests both
        // outcomes.
        const bool locks = kind % 2 == 0;
        for (int aspect = 0; locks && aspect < 3; ++aspect)
            page().suoding(aspect);
        const auto before = traits();

        while (ZiChuang::record()->f_gailiangkongjian > 0) {
            // The hero gets exactly the price, so a rest of 0 proves that the improvement was paid
            // for. The assertion also ends the loop if a step is refused.
            hero()->f_wxexp = ZiChuang::GetGaiLiangExp(ZiChuang::art()->f_rare);
            page().gaiLiang();
            ASSERT_EQ(hero()->f_wxexp, 0);
        }
        // With experience to spare, a refusal must come from the exhausted room for improvement.
        hero()->f_wxexp = 9999;
        EXPECT_FALSE(ZiChuang::canImprove());
        EXPECT_GE(ZiChuang::art()->f_rare, WuGongRare::绝门);
        // Locked traits must be unchanged, and unlocked ones must differ by the end.
        EXPECT_EQ(traits() == before, locks);
        EXPECT_EQ(heroArt(ZiChuang::m_zuChuangName)->f_liansuo_fg1, ZiChuang::art()->f_liansuo_fg1);
        ZiChuang::yiWangZiChuang();
    }
}

TEST_F(Seclusion, BaiXiangImprovesCheaplyAndCannotForget)
{
    ZiChuang::ziChuangWuGong(BingQiType::剑, {5, 5, 5, 5}, "无名剑");
    // The protagonist is switched after the invention and before the price is asked, because both
    // the price and the refusal below are checked for this one.
    option()->f_zhujue = GameZhuJue::白湘;
    EXPECT_EQ(ZiChuang::GetGaiLiangExp(WuGongRare::上乘), 696);
    page().yiWang();
    EXPECT_EQ(talk::results(), "不能遗忘此武功");
}

} // namespace
} // namespace liunian
