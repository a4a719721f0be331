/*
 * Plants a few faulty belongings, runs the repair passes over them in a fixed order, and compares
 * both the log and the mended rows. The log must match line for line, so the table is emptied
 * first to keep other belongings out of it.
 */
#include "tools/repair/DBTest.h"

#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"

namespace liunian {
namespace {

using Repair = GameTest;

TEST_F(Repair, MendsNamesAndIdsAndReportsWhatItCannotMend)
{
    M_XingNang::table().replaceRows({});
    const auto design = M_GItem::NewEntity();
    design->f_name = "test sword";
    design->f_chnname = "new";
    const auto item = M_XingNang::NewEntity();
    item->f_name = "a key too long to be readable";
    item->f_juesename = "owner";
    item->f_daojuname = "test sword";
    item->f_showname = "old";
    const auto heirloom = item.Duplicate();
    heirloom->f_name = "白湘青冥剑";
    const auto stray = M_XingNang::NewEntity();
    stray->f_name = "stray";
    // One id on two belongings gives a line for each, ending in the count 2.
    heirloom->f_zhuangbeiid = stray->f_zhuangbeiid = 42;
    const auto npc = M_Npc::NewEntity();
    npc->f_name = "owner";
    npc->f_wuqingid = 42;

    QStringList lines;
    const LogListener listener([&](LogLevel, const QString& line) { lines << line; });
    DBTest::CheckXingNang();
    DBTest::Test3();
    DBTest::Test4();
    DBTest::Test5();

    EXPECT_THAT(lines, testing::ElementsAre("owner:old==>new", "item null:stray", "XingNang ChongFu:白湘青冥剑:2",
                                            "XingNang ChongFu:stray:2", "a key too long to be readable", "wq:owner"));
    // The heirloom was copied with the same design and old name, yet it keeps "old".
    EXPECT_EQ(item->f_showname + ' ' + heirloom->f_showname, "new old");
    // The planted key has 29 characters; its replacement has 22.
    EXPECT_EQ(item->f_name.size(), 22);
    EXPECT_EQ(heirloom->f_uid + ' ' + npc->f_wq_uid, "42 42");
}

} // namespace
} // namespace liunian
