#include "engine/files.h"
#include "support/GameTest.h"
#include "tables/schema/world.h"
#include "tools/checks/place_checks.h"

#include <QDir>
#include <QTemporaryDir>

namespace liunian {
namespace {

using PlaceChecks = GameTest;

// The faults that the check finds in one planted script.
QStringList faultsOf(const QString& script)
{
    const QTemporaryDir folder;
    EXPECT_TRUE(replaceFile(QDir(folder.path()).filePath("planted.lua"), script.toUtf8()));
    return scenesAgainstTheirWords(folder.path());
}

TEST_F(PlaceChecks, TheGameDrawsItsScenesAndDistrictsAsTheirWordsSay)
{
    EXPECT_EQ(scenesAgainstTheirWords(sharePath("conversations")), QStringList());
    EXPECT_EQ(districtsAgainstTheirNames(), QStringList());
}

TEST_F(PlaceChecks, ASceneIsHeldToThePlaceAndTheHourThatItsNarrationNames)
{
    const QString pool = "function pool()\n  call(\"ShowScenery\", \"%1\")\n"
                         "  narrate \"鸣沙山的血池藏在一座石窟深处，池水暗红，终年不冻。\"\nend\n";
    const QString cliff = "function cliff()\n  call(\"ShowScenery\", \"%1\")\n"
                          "  narrate \"黄泉路走到尽头，是一面刀削似的石壁。崖顶隐约有火光。\"\nend\n";
    const struct {
        QString script;
        QStringList faults;
    } cases[] = {
        {pool.arg("ground/cave"), {"planted.lua:2: the scene says 血池, which ground/cave does not show"}},
        {pool.arg("ground/bloodpool"), {}},
        {cliff.arg("game/lg3_back1"), {"planted.lua:2: the scene says 火光, which game/lg3_back1 does not show"}},
        {cliff.arg("game/lg3_night"), {}},
        {cliff.arg("ground/street_night"),
         {"planted.lua:2: the scene says 崖顶, which ground/street_night does not show"}},
        // A room does not show the night outside; a character may speak of a place elsewhere.
        {"function inn()\n  call(\"ShowScenery\", \"ground/inn\")\n  narrate \"雪夜，客栈里火光摇曳。\"\n"
         "  say \"明日一早，去林子里找他。\"\nend\n",
         {}},
        // Inside a room, on any room's ground, and not under the sky before a gate.
        {"function hall()\n  call(\"ShowScenery\", \"fuben/02\")\n  narrate \"后堂的门砰地被踹开。\"\nend\n",
         {"planted.lua:2: the scene says 后堂, which fuben/02 does not show"}},
        {"function hall()\n  call(\"ShowScenery\", \"ground/bandit\")\n  narrate \"后堂的门砰地被踹开。\"\nend\n", {}},
        // An event's picture, for its opening.
        {"event.conversation(\"Robbers\", {\n  scenery = \"battle/野外\",\n  opening = function()\n"
         "    narrate \"前头林子里一声唿哨。\"\n  end,\n})\n",
         {"planted.lua:2: the scene says 林子, which battle/野外 does not show"}},
        // The ice cave is not the snow outside it, and a cart overturned on the road is not the bare road.
        {"function cave()\n  call(\"ShowScenery\", \"ground/snow\")\n  narrate \"你劈开冰壁，里面是一个冰洞。\"\nend\n",
         {"planted.lua:2: the scene says 冰洞, which ground/snow does not show"}},
        {"function cave()\n  call(\"ShowScenery\", \"ground/icecave\")\n  narrate \"冰洞深处刻满了刀痕。\"\nend\n", {}},
        {"event.conversation(\"Cart\", {\n  scenery = \"ground/plain\",\n  opening = function()\n"
         "    narrate \"路旁翻倒一辆货车。\"\n  end,\n})\n",
         {"planted.lua:2: the scene says 翻倒一辆, which ground/plain does not show"}},
        // A scene ends where the next picture is shown, and with the statement that holds it; after it a line is
        // told on whatever ground its speaker stands on, which may be any.
        {"function road()\n  call(\"ShowScenery\", \"ground/street\")\n  narrate \"行至窄巷。\"\n"
         "  call(\"ShowScenery\", \"ground/forest\")\n  narrate \"出了城，林子里静得出奇。\"\nend\n"
         "function later()\n  narrate \"雪地上只留下一片蹄印。\"\nend\n",
         {"planted.lua:8: the narration says 雪地, and no picture of it is shown"}},
        // So is a voice's scene, which the script narrates as it opens; a place in someone's quoted words is theirs.
        {"exam(\"Tea\", {\n  scene = \"竹炉上的水初沸，茶香漫过半条街。\",\n})\n",
         {"planted.lua:2: the narration says 街, and no picture of it is shown"}},
        {"function tea()\n  narrate \"竹炉上的水初沸，茶香四溢。\"\n"
         "  narrate \"他只说了一句：「去京师，青石巷。」\"\nend\n",
         {}},
        {"function ambush()\n  call(\"ShowScenery\", \"place/京师\")\n"
         "  narrate \"谷口的芦苇里伏着上百名弟子。\"\nend\n",
         {"planted.lua:2: the scene says 芦苇, which place/京师 does not show"}},
        {"function ambush()\n  call(\"ShowScenery\", \"ground/river\")\n"
         "  narrate \"谷口的芦苇里伏着上百名弟子。\"\nend\n",
         {}},
        {"function road()\n  call(\"ShowScenery\", \"ground/forest\")\n  narrate \"行至窄巷。\"\n"
         "  call(\"ShowScenery\", \"ground/street\")\n  narrate \"出了城，林子里静得出奇。\"\nend\n",
         {"planted.lua:2: the scene says 巷, which ground/forest does not show",
          "planted.lua:4: the scene says 林子, which ground/street does not show"}},
    };
    for (const auto& [script, faults] : cases)
        EXPECT_EQ(faultsOf(script), faults) << qPrintable(script);
}

TEST_F(PlaceChecks, ADistrictDrawnAsAnotherKindThanItsNameSaysIsRefused)
{
    M_Area::GetEntity("ly_fld")->f_scene.clear();
    M_Area::GetEntity("gbzd_zst")->f_scene = "manor";
    M_Area::GetEntity("gbzd_yst")->f_scene = "hall";
    // 雪松林 is a wood on the snow, and may be drawn as either.
    M_Area::GetEntity("pfm_sl")->f_scene = "forest";
    M_Area::GetEntity("hmy_sy")->f_scene.clear();
    // A terrace is not the mountain it stands on, nor a wood of wild apricots a pine wood.
    M_Area::GetEntity("wds_ywc")->f_scene.clear();
    M_Area::GetEntity("gbzd_xsl")->f_scene = "forest";
    EXPECT_EQ(districtsAgainstTheirNames(),
              (QStringList{"ly_fld (枫林渡) is drawn as its place, where its name says river",
                           "wds_ywc (演武坪) is drawn as its place, where its name says terrace or drill_terrace",
                           "hmy_sy (黄泉路) is drawn as its place, where its name says ghost_road",
                           "gbzd_zst (聚义厅) is drawn as a manor, where its name says bandit",
                           "gbzd_yst (粮草营) is drawn as a hall, where its name says granary",
                           "gbzd_xsl (野杏林) is drawn as a forest, where its name says forest_apricot"}));
}

} // namespace
} // namespace liunian
