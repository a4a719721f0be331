/*
 * Writes checks of opponents and arts to the log and starts a battle on demand. The battle path
 * reuses the sides held in ScenesParam and builds the fixed line-up only when there are none.
 * Sending a fight raises a flag, which the next query reads and clears.
 */
#include "tools/test_scenes.h"

#include "battle/ScenesParam.h"
#include "dialogue/GameDialogue.h"
#include "engine/handlers.h"
#include "engine/log.h"
#include "life/GongLi.h"
#include "life/number_tables.h"
#include "screens/shell/LoadScene.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

#include <utility>

namespace liunian {

void CheckNPC::Test2()
{
    static const QStringList names{"混混正主线", "赵空群", "青龙会探子正主线", "上官金鹏3", "白羽飞5"};
    static const std::pair<const char*, Difficult> levels[]{{"简单：", Difficult::简单},
                                                            {"普通：", Difficult::普通},
                                                            {"困难：", Difficult::困难},
                                                            {"噩梦：", Difficult::噩梦}};
    // A name that the table lacks is passed over without a message. With all five found, the log
    // gets 5 x 4 = 20 lines.
    for (const Row<M_Npc>& npc : M_Npc::FindEntities([](const M_Npc& npc) { return names.contains(npc.f_name); })) {
        for (const auto& [label, difficulty] : levels)
            logInfo(label + QString::number(GongLi::Count(npc, GetPercent(difficulty))));
    }
}

void CheckNPC::check()
{
    for (const Row<M_JSWugong>& known :
         M_JSWugong::FindEntities([](const M_JSWugong& known) { return !M_GWuGong::GetEntity(known.f_wugongname); }))
        logInfo(known->f_juesename + "/" + known->f_wugongname);
    logInfo("END");
}

namespace {

// Lives as long as the process and is not saved.
bool hasSentAFight = false;

// A battle cannot start without its sides: before the run's first fight there are none to fight again.
bool setUpTheFixedLineUp()
{
    const Row<M_Npc> one = M_Npc::GetEntity(QString(TestLayer::left));
    const Row<M_Npc> other = M_Npc::GetEntity(QString(TestLayer::right));
    // Both are looked up before anything is written, so a missing fighter leaves the battle
    // parameters empty and toBattle() stays where it is.
    if (!one || !other) {
        logInfo("测试阵容缺人");
        return false;
    }
    ScenesParam::BattleParams spar(JueSe(one), {}, {JueSe(other)}, BattleBackGround::野外);
    spar.isReBattle = true;
    ScenesParam::battleParams() = spar;
    ScenesParam::battleInfo().emplace(BattleType::切磋, other);
    return true;
}

} // namespace

void TestLayer::toBattle()
{
    // The scene is handed nothing: it fights the sides that the last fight left behind.
    if (!ScenesParam::battleParams() && !setUpTheFixedLineUp())
        return;
    // Raised only once there are sides to fight. Raised earlier, a failed set-up would make
    // isBackFromFight() report a fight that was not sent.
    hasSentAFight = true;
    LoadScene::Load(Scene::BattleScene, /*hasAds=*/false);
}

bool TestLayer::isBackFromFight()
{
    // Reads and clears in one step: after one trip the first call gives true and the second false.
    return std::exchange(hasSentAFight, false);
}

void Test2::test()
{
    GameDialogue::StartConversation(nullptr, {"Test"});
}

void Test2::test2(const QString& label)
{
    logInfo(label);
}

void Test3::testLog()
{
    logInfo("!!!!!!!!!!!!!");
}

namespace {

const Handlers handlers{{"test2", Test2::test2}};

} // namespace
} // namespace liunian
