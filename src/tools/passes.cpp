/*
 * Lists the passes that the developer menu offers and runs one of them with a report. The sets
 * pair labels with plain function pointers; they are built at the first call and stay until the
 * program ends, so pages may keep references into them. runAndReport() counts the rows of the
 * store's tables before and after the pass and logs the differences.
 */
#include "tools/passes.h"

#include "engine/Row.h"
#include "engine/files.h"
#include "engine/log.h"
#include "tables/tables.h"
#include "tools/generators/MingZi.h"
#include "tools/generators/NPCGongLiTest.h"
#include "tools/generators/NPCXingNangTest.h"
#include "tools/generators/QingYuanTest.h"
#include "tools/generators/YaoQingTest.h"
#include "tools/repair/DBTest.h"
#include "tools/test_scenes.h"

namespace liunian {
namespace {

// The developer puts the alternative design-data files into the game's data folder.
void loadAlternative(const QString& fileName)
{
    // A pass returns nothing, so a failed load ends here as a line in the log, and runAndReport()
    // still says that the pass has run.
    if (const Status loaded = DBTest::loadDesign(dataPath(fileName)); !loaded)
        logInfo(fileName + " 未能载入：" + loaded.message());
}

} // namespace

const std::vector<PassSet>& passSets()
{
    static const std::vector<PassSet> sets{
        {"姓名", {{"补全姓与名", MingZi::fillNamePools}}},
        {"功力模板",
         {{"探子 0 至 50 级", NPCGongLiTest::p1},
          {"居民 1 至 30 级", NPCGongLiTest::p3},
          {"同步居民性别门派", NPCGongLiTest::p2},
          {"同步全部性别门派", NPCGongLiTest::p4}}},
        {"初始行囊",
         {{"成品装备", NPCXingNangTest::p3}, {"备用兵器", NPCXingNangTest::p1}, {"随身丹药", NPCXingNangTest::p2}}},
        {"情缘",
         {{"补全奖励", QingYuanTest::p5},
          {"补全心愿", QingYuanTest::p2},
          {"挑战与决战的对手", QingYuanTest::p3},
          {"传家宝的下落", QingYuanTest::p1},
          {"所求之物", QingYuanTest::p4}}},
        {"邀请条件", {{"功力条件取整", YaoQingTest::p2}, {"补全条件", YaoQingTest::p1}}},
        {"核查", {{"五人四难度功力", CheckNPC::Test2}, {"失传武功", CheckNPC::check}}},
        {"数据修复",
         {{"校正物品名", DBTest::CheckXingNang},
          {"查重装备编号", DBTest::Test3},
          {"重发行键", DBTest::Test4},
          {"迁移装备编号", DBTest::Test5},
          {"载入 ad1.dat", [] { loadAlternative("ad1.dat"); }},
          {"载入 ad2.dat", [] { loadAlternative("ad2.dat"); }}}},
    };
    return sets;
}

const PassSet& testScenes()
{
    // Nothing may run on opening, because the developer scene opens this page again after a test
    // fight, and the first entry would then start the next fight at once.
    static const PassSet scenes{
        "测试场景",
        {{"进入战斗", TestLayer::toBattle}, {"对话测试", Test2::test}, {"日志测试", Test3::testLog}},
        /*runsFirst=*/false,
    };
    return scenes;
}

void runAndReport(const Pass& pass)
{
    // These pointers are used again after the run, so a pass may change a table's rows but must
    // leave the Table itself in place.
    std::vector<std::pair<const Table*, size_t>> sizesBefore;
    for (const Table* table : tableStore().tables())
        sizesBefore.emplace_back(table, table->rows().size());

    pass.run();

    QStringList changes;
    for (const auto& [table, before] : sizesBefore) {
        // Only the count is compared: 120 rows grown to 125 are reported, but rows edited in
        // place, or as many removed as added, are not.
        if (const size_t now = table->rows().size(); now != before)
            changes << QString("%1 %2 → %3 行").arg(table->schema().name).arg(before).arg(now);
    }
    logInfo("【" + pass.label + "】已运行，" + (changes.isEmpty() ? "各表行数未变" : changes.join("，")));
}

} // namespace liunian
