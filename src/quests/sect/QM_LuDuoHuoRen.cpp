// The five poisons need strong living bodies to try a new poison on. The hero carries off two elders of a rival sect,
// the second from under the nose of its protector.

#include "dialogue/emphasis.h"
#include "engine/random.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "quests/sect/StoryDuty.h"
#include "quests/sect/duty_cast.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

// A won first fight is told at a step of its own, while the row goes on to the second elder.
enum Step { FirstElder = 1, FirstTaken, SecondElder, Defeated };

const QuestFight firstFight{
    .start = "掳夺活人战斗1开始", .returnKey = "掳夺活人战斗1", .sides = Sides::CompanionsVsMany, .after = FirstTaken};

class QM_LuDuoHuoRen : public StoryDuty {
public:
    QM_LuDuoHuoRen()
        : StoryDuty({.conversation = "LuDuoHuoRen",
                     .stages = {{FirstElder, "handed_out", Visit::Anyone, true, std::nullopt, "掳夺活人战斗1开始"},
                                {FirstTaken, "first_taken", Visit::Nobody},
                                {SecondElder, "second_elder", Visit::Anyone, true, std::nullopt, "掳夺活人战斗2开始"}},
                     .fights = {firstFight,
                                {.start = "掳夺活人战斗2开始",
                                 .returnKey = "掳夺活人战斗2",
                                 .sides = Sides::CompanionsVsMany,
                                 .after = reportDue}},
                     .defeated = Defeated})
    {
    }

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        const RivalHome home = pick(rivalHomes);
        const Row<M_Npc> protector = made(fighterFor(
            PowerWindow::inclusive(28000, 34000), [&](const M_NpcGongLi& row) { return row.f_menpai == home.sect; },
            JueSeType::任务NPC红, {}, true));
        RandomName(protector);
        const QString place = enumName(home.place);
        renwu()->f_strparam1 = place;
        const QString sect = ToShowString(home.sect);
        return {
            .target = protector->f_name,
            .contribution = 450,
            .speech = "本派现在需要一些功力深厚的人来验证新药的毒性，你带些弟子去" + inSpeech(place) + "活捉2个" +
                      inSpeech(sect + "长老") + "回来。",
            .journal = "前往" + inJournal(place) + "活捉2个" + inJournal(sect + "长老") + "回来试验毒性。（0/2）",
        };
    }

    QString sect() const { return target() ? ToShowString(target()->f_menpai) : QString(); }
    Row<M_Npc> secondElder() const { return someone(renwu()->f_strparam2); }
    static bool isFirst(const QuestFight& fight) { return fight.start == firstFight.start; }

    // Any elder of the sect will do, wherever he stands.
    bool isWanted(const QuestStage&, const M_Npc& npc) const override
    {
        return target() && npc.f_menpai == target()->f_menpai && npc.f_type == JueSeType::龙套 && npc.f_ming == "长老";
    }

    QString entryOf(const QuestStage&) const override { return "培植蛊毒"; }
    void describe(const QuestStage&, QuestDialogueInfo& info) const override
    {
        info.variables["targetmenpai"] = sect();
    }

    // The protector steps in for the second elder.
    const Keys& keys() const override
    {
        static const Keys table{{"掳夺活人2", &QM_LuDuoHuoRen::seize}};
        return table;
    }

    void seize(const QuestMsg& msg, QuestDialogueInfo& info)
    {
        if (!msg.npc)
            return;
        renwu()->f_strparam2 = msg.npc->f_name;
        info.tempNpc = target();
    }

    // The first elder is fought with two copies of himself; the protector with two of the second.
    Rows<M_Npc> foesOf(const QuestFight& fight, const Row<M_Npc>& starter) const override
    {
        if (isFirst(fight))
            return {starter, starter, starter};
        return {target(), secondElder(), secondElder()};
    }

    // The elder of the fight is carried off. The one who began the first fight is remembered from its start.
    Row<M_Npc> leaverOf(const QuestFight& fight, const Row<M_Npc>& starter) const override
    {
        return isFirst(fight) ? starter : secondElder();
    }

    Row<M_Npc> won(const QuestFight& fight, const Row<M_Npc>&, QVariantMap&) override
    {
        if (!isFirst(fight)) {
            complete("已成功抓回2个" + sect() + "长老");
            return target();
        }
        advance(LIUNIAN_STEP(SecondElder), "前往" + inJournal(renwu()->f_strparam1) + "活捉2个" +
                                               inJournal(sect() + "长老") + "回来炼毒。（1/2）");
        return M_Npc::GetEntity("五毒教弟子1");
    }

    // The elder who was not carried off is still where he stood.
    Row<M_Npc> lost(const QuestFight& fight, const Row<M_Npc>& starter, QVariantMap&) override
    {
        if (const Row<M_Npc> elder = isFirst(fight) ? starter : secondElder())
            elder->f_isescape = false;
        return isFirst(fight) ? nullptr : target();
    }

    ItemRare giftGrade() const override { return ItemRare::五阶; }
};

const QuestKind<QM_LuDuoHuoRen> kind(QuestType::门派_五毒_掳夺活人);

} // namespace
} // namespace liunian
