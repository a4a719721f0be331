// The depot's inner court: a run past the sentries, the leader and his six, a word with him, and his strongbox.
#include "encounters/dungeons/boss_rooms.h"

#include "dialogue/GameDialogue.h"
#include "life/characters.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/room_scripts.h"

namespace liunian {
namespace {

// The leader lives under one fixed key, depotLeaderKey, and that key ties the nodes together: the
// great battle makes him, the conversation finds him again by it, and the script's commands delete
// him by it.
class R_DongChang : public BossRoom {
public:
    // The depot's leader bargains in the camp's own conversation, at a step of this room's.
    KindScript script() const override
    {
        // Registers the step that the Conversation node below starts at, so the two must name the
        // same step.
        return {.conversations = {"A_DongChang"}, .steps = {{"conscience", depotLeaderBargains}}};
    }

    QList<FuBenOptionType> plays() const override
    {
        return {FuBenOptionType::LittleGame, FuBenOptionType::BigBattle, FuBenOptionType::Reward,
                FuBenOptionType::Conversation};
    }
    QStringList commands() const override { return {"删除对手1", "删除对手2", "删除对手3"}; }

private:
    // Tells the shared boss code that the leader has a key, in keeping with the one passed to
    // sevenFoes below.
    bool hasLeaderKey() const override { return true; }

    void Play(const Row<M_FuBenDataBase>& node) override
    {
        switch (node->f_type) {
        case FuBenOptionType::LittleGame:
            LittleGames::openNumberedButtons("lg3_back2", rounds(shenfa()), recordOf(*node));
            break;
        case FuBenOptionType::BigBattle: {
            // The foes must be made first, since this call creates the leader whom the next line
            // looks up; his picture is then set before the fight opens.
            const Rows<M_Npc> foes = sevenFoes(depotLeaderKey);
            if (const Row<M_Npc> leader = M_Npc::GetEntity(depotLeaderKey))
                leader->f_touxiang = "NV_东厂首领";
            fight(foes, *node, true);
            break;
        }
        case FuBenOptionType::Reward: hoard(*node); break;
        case FuBenOptionType::Conversation:
            // The key serves twice: to find the character who speaks, and as the step's changgong
            // value.
            GameDialogue::StartConversation(
                M_Npc::GetEntity(depotLeaderKey),
                {"A_DongChang", withStep(LIUNIAN_STEP(depotLeaderBargains), {{"changgong", depotLeaderKey}})});
            break;
        default: break;
        }
    }

    QuestDialogueInfo ReceiveMsg(const QString& command) override
    {
        // The first command runs both deletions, foes before leader; the second runs only
        // deleteFoes, and the third deletes only the leader.
        if (command == "删除对手1" || command == "删除对手2")
            deleteFoes();
        if (command == "删除对手1" || command == "删除对手3")
            Delete(M_Npc::GetEntity(depotLeaderKey), true);
        return {};
    }

    // Harder than the gate, as the buttons never drop below four. Below 500 there are 5 buttons in
    // 5 to 7; from 900 on, 4 buttons in 6.4 to 8.
    static std::vector<ButtonRound> rounds(int s)
    {
        if (s < 500)
            return twoEqualRounds(5, 1, 1.4f);
        if (s < 700)
            return twoEqualRounds(5, 1.2f, 1.6f);
        if (s < 900)
            return twoEqualRounds(4, 1.4f, 1.8f);
        return twoEqualRounds(4, 1.6f, 2);
    }
};

const RoomKind<R_DongChang> kind(RoomType::东厂BOSS房);

} // namespace
} // namespace liunian
