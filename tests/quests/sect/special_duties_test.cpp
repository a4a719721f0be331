// The duties that only one sect hands out, played through their conversations and fights.

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "engine/ConversationRunner.h"
#include "engine/rich_text.h"
#include "life/hero.h"
#include "life/sects.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"

namespace liunian {
namespace {

using enum QuestType;

class SpecialDuties : public GameTest {
protected:
    static Row<M_RenWu> quest()
    {
        return M_RenWu::FindEntity([](const M_RenWu& row) { return row.f_missiontype == MissionType::门派任务; });
    }

    static Row<M_Npc> target() { return M_Npc::GetEntity(quest()->f_missiontarget); }
    static QString journal() { return toPlainText(quest()->f_detail); }
    static QuestDialogueInfo send(const QString& message) { return GameQuest::ReceiveMsg(QuestMsg(message)); }

    static void accept(QuestType type) { GameQuest::CreateQuest({type, heroSteward()}); }

    // Talks to someone, takes the choice that starts the fight, and plays it out.
    static void fight(const Row<M_Npc>& npc, const QString& choice, bool isWin)
    {
        GameDialogue::TalkTo(npc);
        talk::choose(choice);
        isWin ? fights::win() : fights::lose();
    }

    // Quits first, since no step may depend on what is only in memory.
    static void expectReportToPay(int contribution)
    {
        quitAndContinue();
        const int before = hero()->f_gongxian;
        GameDialogue::TalkTo(heroSteward());
        talk::choose("门派任务");
        talk::choose("幸不辱命");
        EXPECT_EQ(hero()->f_gongxian, before + contribution);
        EXPECT_TRUE(talk::results().contains("点门派贡献\n获得了「")) << "an art item comes with it";
        EXPECT_FALSE(quest());
    }

    // A lost fight shows its step, then leaves nothing of the duty behind, and costs nothing at the year's turn.
    static void expectLossToEndIt(int shownStep, int characters)
    {
        EXPECT_EQ(GameDialogue::variable("mission_step"), shownStep);
        talk::listen();
        EXPECT_FALSE(quest());
        EXPECT_EQ(M_Npc::CountEntities(), characters);
        const int contribution = hero()->f_gongxian;
        EXPECT_FALSE(GameQuest::nextYear());
        EXPECT_EQ(hero()->f_gongxian, contribution);
    }
};

TEST_F(SpecialDuties, TheTempleCoachesTheYoungMenOfAClient)
{
    beginLife({.sect = MenPai::少林寺});
    const int characters = M_Npc::CountEntities();
    QSet<QString> clients;
    for (int drawn = 0; drawn < 20; ++drawn) {
        accept(门派_少林_指导武功);
        const Row<M_Npc> client = target();
        EXPECT_EQ(client->f_sex, Sex::男);
        EXPECT_EQ(client->f_type, JueSeType::任务NPC橙);
        clients << client->f_ming + client->f_area + enumName(client->f_menpai);
        send("结束门派任务");
        EXPECT_EQ(M_Npc::CountEntities(), characters) << "the copy goes, with its arts";
    }
    EXPECT_EQ(clients, (QSet<QString>{"捕头ly_lsm六扇门", "镖头gs_cfbj长风镖局"}));

    accept(门派_少林_指导武功);
    const QString client = target()->f_name;
    EXPECT_TRUE(journal().startsWith("前往"));
    quitAndContinue();
    fight(target(), "下场指点", true);
    EXPECT_EQ(GameDialogue::variable("mission_step"), 10);
    talk::listen();
    EXPECT_TRUE(target()->f_isescape);
    EXPECT_TRUE(journal().endsWith("的年轻弟子，向" + fullName(heroSteward()) + "报告任务。"));
    expectReportToPay(120);
    EXPECT_FALSE(M_Npc::GetEntity(client));
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    accept(门派_少林_指导武功);
    fight(target(), "下场指点", false);
    expectLossToEndIt(3, characters);
}

} // namespace
} // namespace liunian
