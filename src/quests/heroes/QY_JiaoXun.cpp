// A friend's wish to see someone taught a lesson: the hero seeks that character out and beats them with the friend
// fighting alongside. Two friends may bear a grudge against the same character, so the fight and every word after it
// carry the friend's key.

#include "dialogue/emphasis.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "quests/heroes/Wish.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

enum Step { Lesson = 2, Beaten = 3, Won = 4 };

const QString fightStart = "情缘教训战斗开始";
const QString fightBack = "情缘教训战斗";
const QStringList byLoversKey{fightStart, "情缘教训失败", "情缘教训奖励"};

QuestPlot lessonPlot()
{
    return {
        .conversation = "QingYuan_JiaoXun",
        .stages = {{Lesson, "lesson", Visit::Target}, {Beaten, "beaten"}, {Won, "won"}},
        .fights = {{.start = fightStart,
                    .returnKey = fightBack,
                    .sides = Sides::WithAlly,
                    .after = Won,
                    .afterLoss = Beaten}},
    };
}

class QY_JiaoXun : public Wish {
public:
    QY_JiaoXun() : Wish(lessonPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override
    {
        const Row<M_Npc> target = M_Npc::GetEntity(M_QingYuan::GetEntity(request.stringParam)->f_missiontarget);
        const Row<M_RenWu> row = createWish(request, LIUNIAN_STEP(Lesson), info);
        row->f_missiontarget = target->f_name;
        row->f_detail = "帮助" + inJournal(fullName(request.npc)) + "教训一下" + inJournal(whereAndWho(*target)) + "。";
        DB::Save();
        info.variables["missiontarget"] = whereAndWho(*target);
        info.variables["quyu"] = districtOf(*target);
    }

private:
    // "普陀山的清泉".
    static QString whereAndWho(const M_Npc& npc) { return placeOf(npc) + "的" + npc.f_xing + npc.f_ming; }

    QString loversKey() const { return renwu()->f_faqijuese; }

    QString returnMark() const override { return loversKey(); }

    QString senderOf(const QString& key) const override
    {
        return key == fightStart || key == returnOf(plot().fights.front()) ? renwu()->f_missiontarget : loversKey();
    }

    bool isMeant(const QuestMsg& msg) const override
    {
        return Wish::isMeant(msg) && (!byLoversKey.contains(msg.message) || msg.stringParam == loversKey());
    }

    // The entry at the target names whose grudge it is, and the script hands that back with each key.
    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        changeOffer(info, {renwu()->f_renwuname, plot().conversation, ConversationStep::kept(stage.step), loversKey()});
        info.variables["lover"] = fullName(lover());
    }

    Row<M_Npc> allyOf(const QuestFight&) const override { return lover(); }

    Row<M_Npc> speakerAfter(const QuestFight&, bool, const Row<M_Npc>&) const override { return lover(); }

    void settle(const QuestFight&, bool isWin, const Row<M_Npc>&, QVariantMap& variables) override
    {
        renwu()->f_step = LIUNIAN_STEP(Lesson);
        if (isWin)
            variables["rewarditem"] = rewardItem() ? rewardItem()->f_chnname : QString();
        variables["mission_param"] = loversKey();
        variables["missiontarget"] = whereAndWho(*target());
    }

    const Keys& keys() const override
    {
        static const Keys table{{"情缘教训失败", &QY_JiaoXun::turnToLesson},
                                {"情缘教训接受", &QY_JiaoXun::turnToLesson},
                                {"情缘教训奖励", &QY_JiaoXun::claim}};
        return table;
    }

    void turnToLesson() const { renwu()->f_step = LIUNIAN_STEP(Lesson); }
    void claim(QuestDialogueInfo& info) { fulfil(info); }
};

const QuestKind<QY_JiaoXun> kind(QuestType::情缘_教训);

} // namespace
} // namespace liunian
