/*
 * Tours the developer tools from the title page, one function for each tool, and checks that they
 * leave the game's data as it was. The functions start from the tools' menu and go back to it, so
 * the chapter can call them in a row. playersState is taken before the first tool and again after
 * the last, and the two are compared.
 */
#include "engine/files.h"
#include "engine/log.h"
#include "screens/shell/launch.h"
#include "shell/DeveloperDoor.h"
#include "shell/settlement.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/tables.h"
#include "tools/passes.h"
#include "tour/Tour.h"

#include <QDir>

namespace liunian {
namespace {

// Turns a missing text into a failure of the chapter; the other functions use it to confirm that a
// tap had its effect.
void expect(Tour& tour, const QString& words)
{
    if (!tour.sees(words))
        throw Tour::Lost{"nothing on screen says \"" + words + '"'};
}

void editCharacter(Tour& tour)
{
    tour.tap("人物编辑");
    tour.tap("随机属性");
    tour.shot("developer-character");
    tour.tap("技艺");
    tour.tap("随机技艺");
    for (int i = 0; i < 5; ++i)
        tour.tap("skill0.up");
    expect(tour, "现为 5");
    tour.tap("skillMax0.down");
    tour.tap("重算资质");
    tour.shot("developer-character-skills");
    tour.tap("喜好与武功");
    tour.tap("随机喜好");
    tour.tap("茶类");
    tour.tap("重配武功");
    tour.shot("developer-character-arts");
    tour.tap("返回");
}

void editPortraits(Tour& tour)
{
    M_Npc::GetEntity("天竺国师")->f_touxiang.clear(); // The bake leaves nobody without a face.
    tour.tap("头像编辑");
    tour.tap("selector0.up");
    tour.tap("下一组合");
    tour.tap("保存头部");
    expect(tour, "成功保存");
    tour.shot("developer-head");
    // The order is that of the work: a face is begun, drawn and saved before the next person is
    // called up.
    for (const char* job : {"存为主角头部", "开始配脸", "随机", "保存头像", "下一人", "追加图片行"})
        tour.tap(job);
    expect(tour, "天竺国师");
    tour.shot("developer-portrait");
    tour.tap("返回");
}

void composePortrait(Tour& tour)
{
    tour.tap("头像组合");
    expect(tour, "行远");
    tour.shot("developer-composer");
    tour.tap("layer1.up");
    tour.tap("layer3.down");
    tour.tap("发色四");
    tour.tap("重新组合");
    tour.shot("developer-composer-grey");
    tour.tap("返回");
}

void spar(Tour& tour)
{
    tour.tap("兵器比试");
    // Tapped before any side is picked, to see the page refuse; the second 开打, with both sides
    // chosen, starts the fight.
    tour.tap("开打");
    expect(tour, "pick left!!!");
    tour.tap("trial.left1");
    tour.tap("trial.right3");
    tour.shot("developer-weapons");
    tour.tap("开打");
    tour.wait(4);
    tour.shot("developer-spar");
    tour.tap("跳过");
    tour.tap("battle.confirmSkip");
    tour.wait(3);
    tour.tap("离开战场");
    expect(tour, "方胜");
    tour.tap("返回");
}

void testScenes(Tour& tour)
{
    tour.tap("测试场景");
    tour.tap("日志测试");
    expect(tour, "!!!!!!!!!!!!!");
    tour.tap("对话测试");
    tour.listen();
    tour.shot("developer-test-talk");
    tour.choose("记下「甲」");
    tour.listen();
    expect(tour, "甲");
    // The weapon trial's sides again: the test scene hands the battle nothing, and nobody is told who won.
    tour.tap("进入战斗");
    tour.wait(4);
    tour.shot("developer-test-fight");
    tour.tap("跳过");
    tour.tap("battle.confirmSkip");
    tour.wait(3);
    tour.tap("离开战场");
    expect(tour, "进入战斗");
    tour.shot("developer-test-scenes");
    tour.tap("返回");
}

void runEveryPass(Tour& tour)
{
    // The counter lives as long as the loop, so the sets are numbered across it from 1: the first
    // shot is developer-passes-1.
    for (int number = 0; const PassSet& set : passSets()) {
        tour.tap(set.title);
        for (const Pass& pass : set.passes) {
            tour.tap(pass.label);
            // The page reports a pass under its label in these brackets, which tells the report
            // from the button with the same words.
            expect(tour, "【" + pass.label + "】");
        }
        tour.shot("developer-passes-" + QString::number(++number));
        tour.pressEscape();
    }
}

// The tables, and the player's files but for the log and the keys, which note the time played.
QByteArrayList playersState()
{
    const QStringList changing{"outLog.txt", "keys.dat", "keys.dat.spare"};
    // The tables come first and the files follow sorted by name, so two calls over unchanged data
    // give equal lists.
    QByteArrayList state{tableStore().snapshot(TableStore::Scope::AllTables)};
    for (const QFileInfo& file : QDir(dataPath({})).entryInfoList(QDir::Files, QDir::Name)) {
        // The order of the tests matters: readFile, and with it emplaceBack, runs only for a file
        // that is not left out, so the others add no empty entry.
        if (!changing.contains(file.fileName()) && !readFile(file.filePath(), state.emplaceBack()))
            throw Tour::Lost{"cannot read " + file.filePath()};
    }
    return state;
}

const TourChapter developer("developer", [](Tour& tour) {
    DeveloperDoor::unlock();
    beginLife();
    leaveLife(ScenesParam::StartInfo(0));
    tour.shot("developer-title");
    // Must come before the first playersState, or the new file would itself count as a trace.
    // QFile::copy does not overwrite, so a file already there stays.
    QFile::copy(designDataPath(), dataPath("ad1.dat"));
    const QByteArrayList before = playersState();

    tour.tap("开发工具");
    tour.shot("developer-menu");
    composePortrait(tour); // Before the portrait passes give the monk a face of the new kind.
    runEveryPass(tour);
    editCharacter(tour);
    editPortraits(tour);
    spar(tour);
    testScenes(tour);
    tour.tap("返回");

    expect(tour, "踏入江湖");
    // Logged and not thrown, unlike the failures of expect.
    if (playersState() != before)
        logError("The developer scenes have left a trace");
});

} // namespace
} // namespace liunian
