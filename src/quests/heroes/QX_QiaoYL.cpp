// 乔云龙's story: ten years to make a name in the sect, and then the gathering at which he is to take the old leader's
// place, where an elder who wanted it for himself stands in his way. The years run down without a warning: when they
// are up, the gathering comes to him.

#include "dialogue/GameDialogue.h"
#include "frame/GameWindow.h"
#include "frame/notice.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "quests/StepQuest.h"
#include "shell/screens/TongGuanWindow.h"

namespace liunian {
namespace {

enum Step { Opening, Gathering, Verdict, Succession };

constexpr int yearsToGathering = 10;
constexpr int advisedPower = 20000;

const QString rival = "杜老大";
const QString witness = "岳老三";
const QString disciple = "丐帮弟子1";

QuestPlot qiaoPlot()
{
    return {
        .conversation = "ZX_QiaoYL",
        .stages = {{Opening, "opening"}, {Gathering, "gathering"}, {Verdict, "verdict"}, {Succession, "succession"}},
        .fights = {{.start = "侠客QYL战斗1开始",
                    .returnKey = "侠客QYL战斗1",
                    .after = Verdict,
                    .costsEffort = false,
                    .isDeadly = true}},
        .choices = {"侠客QYL开始", "侠客QYLP03", "侠客QYL结束"},
    };
}

class QX_QiaoYL : public StepQuest {
public:
    QX_QiaoYL() : StepQuest(qiaoPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        const Row<M_RenWu> row =
            createRow(request.questType, MissionType::主线任务, "飞龙乘云", request.npc, yearsToGathering);
        row->f_detail = "为" + ToShowString(MenPai::丐帮) + "建功立业，并于十年后的门派大会上接任" +
                        ToShowString(MenPai::丐帮) + "帮主之位。（推荐功力<color=#A0373A>" +
                        QString::number(advisedPower) + "</color>。）";
        row->f_missiontarget = "侠客QYL开始";
        row->f_reward.clear();
        row->f_rewardtype = RewardType::物品;
        row->f_rewardvalue = 1;
        row->f_step = Gathering;
        row->f_isnew = true;
        // A life begun before the story had a chapter remembers its opening as -1; the story flag starts at 0.
        hero()->f_zhuxian_point = std::max(hero()->f_zhuxian_point, 0);
        DB::Save();
        HeroChanged();
    }

    // The years only count down; when they are up the year's end calls the gathering, and keeps calling it.
    bool NextYear() override
    {
        renwu()->f_qixian -= 1;
        return false;
    }

private:
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override { return {M_Npc::GetEntity(rival)}; }

    Row<M_Npc> speakerAfter(const QuestFight&, bool, const Row<M_Npc>&) const override
    {
        return M_Npc::GetEntity(witness);
    }

    void settle(const QuestFight&, bool, const Row<M_Npc>&, QVariantMap& variables) override
    {
        variables["bangpai"] = ToShowString(MenPai::丐帮);
    }

    void react(const QuestMsg& msg, QuestDialogueInfo&) override
    {
        const QVariantMap names{{"bangpai", ToShowString(MenPai::丐帮)}};
        if (msg.message == "侠客QYL开始") {
            tell(Gathering, giver() ? giver() : M_Npc::GetEntity(QString("汪剑髯")), names);
        } else if (msg.message == "侠客QYLP03") {
            tell(Succession, M_Npc::GetEntity(disciple), names);
        } else if (msg.message == "侠客QYL结束") {
            // The clear is kept by the settlement; the chapter's row goes with the life.
            renwu().Delete();
            HeroChanged();
            GameWindow::Show<TongGuanWindow>();
        }
    }
};

const QuestKind<QX_QiaoYL> kind(QuestType::侠客_乔云龙);

} // namespace
} // namespace liunian
