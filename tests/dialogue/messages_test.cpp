/*
 * Checks how messages from a conversation reach quests, and which character they are about. A
 * small quest kind stands in for the game's own: it records the character a message names in a
 * dialogue variable and then shows another, so that one message can change whom the next is about.
 * Messages go out through the host functions and handlers by name, and faults are read back from
 * the error log.
 */
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "dialogue/Quest.h"
#include "dialogue/TalkTest.h"
#include "shell/Ads.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

constexpr QuestType rumour{9100};

// Has an entry in everyone's menu, answers a message by showing the character it names, and lasts one year.
class Rumour : public Quest {
public:
    void Create(const QuestInfo&, QuestDialogueInfo&) override { createRow(rumour)->f_valid = true; }
    void Check(const Row<M_Npc>&, QuestDialogueInfo& info) override { offer(info, {"rumour", "NothingToSay"}); }

    // The tests send it, as the game would.
    KindScript script() const override { return {.returns = {"ask"}}; }

    // Reads the message's character unchecked, so someone must have been met or shown before the
    // tests send it.
    void ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info) override
    {
        info.variables["asked"] = QString(msg.npc->f_name);
        info.tempNpc = M_Npc::GetEntity(msg.stringParam);
    }

    bool NextYear() override
    {
        renwu().Delete();
        return true;
    }
};

// Built at start-up, before a test runs, so that creating a quest by this type finds the class.
const QuestKind<Rumour> kind(rumour);

class Messages : public TalkTest {
protected:
    static void host(const QString& function, const QString& argument)
    {
        HostFunctions::all()[function].call(argument);
    }

    static int count(QuestType type)
    {
        return M_RenWu::CountEntities([type](const M_RenWu& row) { return row.f_questtype == type; });
    }
};

TEST_F(Messages, SixQuestsShareAMenuAndAllLapseTogether)
{
    // Seven are made, one more than the menu shows.
    for (int made = 0; made < 7; ++made)
        GameQuest::CreateQuest({rumour});
    GameQuest::Reset();
    meet("谷虚");
    EXPECT_EQ(talk::choices().filter("rumour").size(), 6);

    EXPECT_TRUE(GameQuest::nextYear());
    // No row may be left, not even one that the menu had no room for.
    EXPECT_EQ(count(rumour), 0);
    meet("谷虚");
    EXPECT_FALSE(offers("rumour"));
}

TEST_F(Messages, AreAboutWhoeverWasShownLastExceptTheHostess)
{
    GameQuest::CreateQuest({rumour});
    // The spaces around the name have to be trimmed for the character to be found.
    GameDialogue::setVariable("who", " 清业 ");
    GameDialogue::setVariable("mission_param", "苏粲");
    meet("谷虚");
    // The first entry is read through the variable and shows 清业. The hero, the hostess and an
    // unknown key follow, and none of them may take that place.
    for (const QString& shown : QStringList{"v:who", "ZhuJue", Ads::hostessKey, "nobody"})
        host("TX", shown);

    Handlers::all()["QuestMessage2"].call("ask");
    EXPECT_EQ(var("asked").toString(), "清业");
    host("QM", "ask");
    // The first answer showed the character named by mission_param, so the same message is now
    // about 苏粲.
    EXPECT_EQ(var("asked").toString(), "苏粲");

    GameDialogue::Reset();
    EXPECT_FALSE(GameDialogue::Npc());
}

TEST_F(Messages, AKeyThatNoLiveQuestOrAffairHearsIsAFault)
{
    GameQuest::CreateQuest({rumour});
    meet("谷虚");
    host("QM", "ask");
    // Shows that a message which is heard logs nothing, so the errors below come from the unheard
    // keys.
    EXPECT_EQ(takeErrors(), "");
    host("QM", "nobody hears this");
    EXPECT_TRUE(takeErrors().contains(R"(No live quest hears "nobody hears this")"));
    host("AM", "nor this");
    EXPECT_TRUE(takeErrors().contains(R"(No live affair hears "nor this")"));
}

// A conversation may turn to the sect's steward, at the report's step, or to a fellow disciple, at the step after,
// whether or not a duty is open.
TEST_F(Messages, AConversationTurnsToTheStewardOrAFellowDisciple)
{
    hero()->f_menpai = MenPai::武当派;
    meet("谷虚");
    host("QM", "MP_FIN1");
    EXPECT_EQ(var("mission_step").toInt(), 10);
    EXPECT_FALSE(var("zhujuename").toString().isEmpty());
    // Stops the test here if nobody is shown, before the lines below read the character.
    ASSERT_TRUE(GameDialogue::Npc());
    EXPECT_TRUE(GameDialogue::Npc()->f_isguanshiren);
    EXPECT_EQ(GameDialogue::Npc()->f_menpai, MenPai::武当派);
    host("QM", "MP_FIN2");
    EXPECT_EQ(var("mission_step").toInt(), 11);
    ASSERT_TRUE(GameDialogue::Npc());
    EXPECT_EQ(GameDialogue::Npc()->f_name, "武当派弟子1");

    // No quest was created, yet these two messages are not reported as unheard.
    EXPECT_EQ(takeErrors(), "");
}

TEST_F(Messages, TheTournamentIsEnteredOnlyOnce)
{
    host("QM", "WLDH_START");
    host("QM", "WLDH_START");
    EXPECT_EQ(count(QuestType::武林大会), 1);
}

} // namespace
} // namespace liunian
