/*
 * Checks when a character's wish becomes a quest and what happens as it is fulfilled. Rows of
 * M_QingYuan hold the wishes with the bond each needs; checkQingYuan(), or the return from a gift,
 * turns one that is due into a live quest with an entry in its giver's menu. The quest kind used
 * here broadcasts again from inside its own answer, which puts the loop over live quests to the
 * test.
 */
#include "dialogue/GameQuest.h"
#include "dialogue/Quest.h"
#include "dialogue/TalkTest.h"
#include "dialogue/gifts.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

constexpr QuestType errand{9001};

// A wish that shows in its giver's menu, and on being fulfilled tells the other quests from inside the broadcast.
class Errand : public Quest {
public:
    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        const Row<M_RenWu> row = createRow(errand);
        row->f_faqijuese = request.npc->f_name;
        // Holds the wish's name, which is also the key that finds its row when it is fulfilled.
        row->f_missiontarget = request.stringParam;
        row->f_missiontype = MissionType::情缘任务;
        row->f_valid = true;
    }

    void Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) override
    {
        if (npc->f_name == renwu()->f_faqijuese)
            offer(info, {renwu()->f_missiontarget, "NothingToSay"});
    }

    void ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo&) override
    {
        if (msg.message != "fulfilled")
            return;
        // The target is read from the quest's row, so this comes before the deletion. The deletion
        // in turn comes before the second broadcast, which would otherwise reach this quest again
        // and never end.
        M_QingYuan::GetEntity(renwu()->f_missiontarget)->f_isfinish = true;
        renwu().Delete();
        GameQuest::ReceiveMsg(msg);
    }

    bool NextYear() override { return false; }
};

const QuestKind<Errand> kind(errand);

class Wishes : public TalkTest {
protected:
    // Only the errands of these tests fall due.
    Wishes()
    {
        // The base class has already begun the life, so its wishes are there to be removed.
        M_QingYuan::ForEachEntity([](const Row<M_QingYuan>& row) {
            if (row->f_questtype != errand)
                row.Delete();
        });
    }

    static void wish(const QString& who, const QString& name, int intimacy)
    {
        const auto row = M_QingYuan::NewEntity();
        row->f_name = name;
        row->f_juesename = who;
        row->f_youhaodu = intimacy;
        row->f_questtype = errand;
    }

    static int liveWishes()
    {
        return M_RenWu::CountEntities([](const M_RenWu& row) { return row.f_questtype == errand; });
    }
};

TEST_F(Wishes, ComeOneAtATimeFromTheLowestAndOnlyOnce)
{
    // The higher one is added first, so the order of the rows cannot explain why the lower comes
    // first. The bond of 200 is enough for both.
    wish("谷虚", "later", 200);
    wish("谷虚", "sooner", 100);
    person("谷虚")->f_qinmidu = 200;
    meet("谷虚");
    GameDialogue::SongLiBack(false);
    EXPECT_THAT(talk::listen(), Says("心事"));
    EXPECT_TRUE(offers("sooner"));

    // While one wish is live, a second is not raised, although its bond is reached.
    EXPECT_FALSE(GameDialogue::checkQingYuan());
    EXPECT_EQ(liveWishes(), 1);

    meet("孙白发");
    EXPECT_FALSE(offers("sooner"));

    GameQuest::ReceiveMsg(QuestMsg("fulfilled"));
    meet("谷虚");
    // A gift handed over is named before the thanks, which may speak of it.
    GameDialogue::setVariable("liwuname", "玉佩");
    GameDialogue::SongLiBack(true);
    // The fulfilled wish is marked finished and does not return, which lets the next one through.
    EXPECT_TRUE(offers("later") && !offers("sooner"));
}

TEST_F(Wishes, SurviveABroadcastThatNests)
{
    for (const char* who : {"谷虚", "清业", "苏粲"}) {
        wish(who, who, 0);
        meet(who);
        EXPECT_TRUE(GameDialogue::checkQingYuan());
    }
    // The first to hear it deletes itself and broadcasts, and so on down the three, so the outer
    // rounds come back to quests that are already gone.
    GameQuest::ReceiveMsg(QuestMsg("fulfilled"));
    EXPECT_EQ(liveWishes(), 0);
}

} // namespace
} // namespace liunian
