/*
 * Takes a hero of a sect through the three leader trials, each fought with one person and reported
 * to the steward, up to the succession. The quest row names whom to see next, and each visit
 * reloads the life first, so progress has to come from saved state. The fixture prepares a hero
 * who qualifies; the tests then vary the sect, the outcome of a fight or the contribution held at
 * the last report.
 */
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "engine/service.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "life/sects.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

class LeaderTrial : public GameTest {
protected:
    static Row<M_RenWu> trial()
    {
        return M_RenWu::FindEntity([](const M_RenWu& row) { return row.f_missiontype == MissionType::掌门任务; });
    }

    static void begin(MenPai sect)
    {
        resetServices();
        beginLife({.age = 45, .sect = sect, .rank = DiWei::护法});
        // Has to be set before the promotion check, which is what sets the trial going. A failed
        // assertion ends only this helper, not the test that called it.
        hero()->f_gongxian = 4000;
        ASSERT_TRUE(ZhuJue::CheckShengJi());
        talk::listen();
    }

    // Every visit starts from a life that has just been continued.
    static void visit(const QString& key, const QStringList& choices)
    {
        quitAndContinue();
        GameDialogue::TalkTo(M_Npc::GetEntity(key));
        for (const QString& choice : choices)
            talk::choose(choice);
        talk::listen();
    }

    // The name is copied into a string before visit() reloads the life.
    static void visitSteward(const QStringList& choices) { visit(QString(heroSteward()->f_name), choices); }

    // Stops after the third fight, with its report still to be made, so that callers decide under
    // what conditions the succession is asked for.
    static void passAllThree()
    {
        visit(QString(trial()->f_missiontarget), {"掌门试炼·一", "请赐教"});
        fights::win();
        talk::listen();
        visitSteward({"掌门试炼·一"});

        // Kept because the entry must be gone after the fight, and the quest's target moves on.
        const QString elder = trial()->f_missiontarget;
        visit(elder, {"一个够了"});
        fights::win();
        talk::listen();
        EXPECT_FALSE(M_Npc::GetEntity(elder));
        visitSteward({"掌门试炼·二"});

        visit("岳君理", {"掌门试炼·三", "得罪了"});
        fights::win();
        talk::listen();
    }
};

TEST_F(LeaderTrial, LeadsToTheSuccessionInEverySectAndThenCloses)
{
    using enum MenPai;
    for (const MenPai sect : {少林寺, 武当派, 丐帮, 逍遥派, 古墓派, 日月神教, 五毒教}) {
        SCOPED_TRACE(enumName(sect).toStdString());
        begin(sect);
        passAllThree();
        visitSteward({"掌门试炼·三"});

        EXPECT_EQ(hero()->f_diwei, DiWei::掌门);
        EXPECT_EQ(hero()->f_xingdongli, 3);
        EXPECT_FALSE(trial());
        // With the hero as leader, the sect's deputy takes over as his steward, and no other
        // character may still hold the leader's rank.
        EXPECT_EQ(heroSteward()->f_name, profileOf(sect)->deputy);
        EXPECT_FALSE(
            M_Npc::FindEntity([&](const M_Npc& npc) { return npc.f_menpai == sect && npc.f_diwei == DiWei::掌门; }));
    }
}

TEST_F(LeaderTrial, ALostFightCostsAnActionPointAndMayBeTriedAgainWhileOneIsLeft)
{
    begin(MenPai::丐帮);
    hero()->f_xingdongli = 1;
    visit("鲁烈", {"掌门试炼·一", "请赐教"});
    fights::lose();
    talk::listen();
    EXPECT_EQ(trial()->f_step, 1);

    // The only point went on the lost fight, so asking again must not start another.
    visit("鲁烈", {"掌门试炼·一", "请赐教"});
    EXPECT_FALSE(fights::isPending());
}

TEST_F(LeaderTrial, WaitsUntilLostContributionIsMadeUp)
{
    begin(MenPai::武当派);
    passAllThree();
    // One below the 4000 needed: the report is made but the rank is withheld, and the steward
    // offers nothing until the gap is closed.
    hero()->f_gongxian = 3999;
    visitSteward({"掌门试炼·三"});
    EXPECT_EQ(hero()->f_diwei, DiWei::护法);
    EXPECT_FALSE(GameQuest::CheckNPC(heroSteward()).variables.contains("mission1"));

    hero()->f_gongxian = 4000;
    visitSteward({"接任掌门", "接任掌门"});
    EXPECT_EQ(hero()->f_diwei, DiWei::掌门);
    EXPECT_FALSE(trial());
}

} // namespace
} // namespace liunian
