// A stranger of another sect is jeering at the gate. One fight settles it, for better or worse.

#include "battle/GameBattle.h"
#include "dialogue/emphasis.h"
#include "encounters/cast.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "quests/sect/SectQuest.h"
#include "quests/sect/sect_grounds.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// A single fight decides this duty, and it closes the quest whichever way it ends. assign puts a
// challenger at the gate and makes him the target, and meet opens the conversation with him. From
// there startChallenge begins the battle, whose result comes back through the key table to
// afterChallenge and is settled in afterFight. The methods share nothing but the target, whom
// clearStage deletes at the end.
class QM_YingZhan : public SectQuest {
    // Used both in the script and when the lost fight is told, so the two cannot drift apart.
    static constexpr int defeated = 3;
    static constexpr const char* conversation = "TiGuanTiaoZhan";

public:
    KindScript script() const override { return stepped(conversation, {{"defeated", defeated}}, {}); }

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        const Row<M_Area> gate = heroSectGrounds().gate;
        // Any sect but the hero's own will do, with a power from 4000 to 7500, both ends included.
        const Row<M_Npc> challenger = placeFoe(gate, PowerWindow::inclusive(4000, 7500),
                                               [](const M_NpcGongLi& row) { return row.f_menpai != hero()->f_menpai; });
        return {
            .target = challenger->f_name,
            .contribution = 80,
            .speech = "有人在" + inSpeech(gate->f_chnname) +
                      "外不断寻衅挑事，挑战本派权威，你去处理一下，切记不可辱没本派名声。",
            .journal = "将在" + inJournal(gate->f_chnname) + "外寻衅挑事的人赶跑。",
        };
    }

    void meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) override
    {
        // Other characters leave info untouched, so the challenge's conversation opens for the
        // challenger alone.
        if (npc != target())
            return;
        info.conversation = conversation;
        setMissionStep(info.variables, ConversationStep::kept(step()));
        info.variables["menpai"] = ToShowString(hero()->f_menpai);
    }

    const Keys& keys() const override
    {
        // The second key must equal the text startChallenge hands to the battle, or the result
        // would find no handler. It is marked as sent by the game, unlike the first.
        static const Keys table{{"门派挑战开始", &QM_YingZhan::startChallenge},
                                {"门派挑战战斗", &QM_YingZhan::afterChallenge, SentBy::Game}};
        return table;
    }

    void startChallenge() { GameBattle::Quest_3v1(target(), "门派挑战战斗"); }
    void afterChallenge(const QuestMsg& msg, QuestDialogueInfo& info) { afterFight(msg.boolParam, info); }

    void afterFight(bool isWin, QuestDialogueInfo& info)
    {
        // The fight is settled first, won or lost. A win then completes the duty and a loss closes
        // it, and the same conversation is told at the report step or at step 3.
        settleFight(target());
        if (isWin)
            complete("已完成赶走闹事之人");
        else
            close(info);
        tell(conversation, isWin ? reportDueStep() : LIUNIAN_STEP(defeated), nullptr);
    }

    ItemRare giftGrade() const override { return ItemRare::三阶; }
    void clearStage() override { Delete(target(), true); }
};

const QuestKind<QM_YingZhan> kind(QuestType::门派_挑战);

} // namespace
} // namespace liunian
