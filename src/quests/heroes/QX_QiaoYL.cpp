// 乔云龙's story: ten years to make a name in the sect, and then the gathering at which he is to take the old leader's
// place, where an elder who wanted it for himself stands in his way. The years run down without a warning: when they
// are up, the gathering comes to him.

#include "dialogue/GameDialogue.h"
#include "life/display_texts.h"
#include "quests/heroes/hero_chapter.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"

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
        .stages = {{.step = Opening, .name = "opening"},
                   {.step = Gathering, .name = "gathering", .offers = "侠客QYL战斗1开始"},
                   {.step = Verdict, .name = "verdict"},
                   {.step = Succession, .name = "succession"}},
        .fights = {{.start = "侠客QYL战斗1开始",
                    .returnKey = "侠客QYL战斗1",
                    .after = Verdict,
                    .costsEffort = false,
                    .isDeadly = true}},
    };
}

class QX_QiaoYL : public HeroChapter {
public:
    QX_QiaoYL() : HeroChapter(qiaoPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        const QString sect = ToShowString(MenPai::丐帮);
        createChapter(request.questType, "飞龙乘云", yearsToGathering,
                      "为" + sect + "建功立业，并于十年后的门派大会上接任" + sect + "帮主之位。", advisedPower,
                      request.npc, "侠客QYL开始");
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

    const Keys& chapterKeys() const override
    {
        static const Keys table{{"侠客QYL开始", &QX_QiaoYL::gather, SentBy::Game},
                                {"侠客QYLP03", &QX_QiaoYL::handOver},
                                {"侠客QYL结束", &QX_QiaoYL::clear}};
        return table;
    }

    static QVariantMap names() { return {{"bangpai", ToShowString(MenPai::丐帮)}}; }

    void gather() const
    {
        tell(LIUNIAN_STEP(Gathering), giver() ? giver() : M_Npc::GetEntity(QString("汪剑髯")), names());
    }
    void handOver() const { tell(LIUNIAN_STEP(Succession), M_Npc::GetEntity(disciple), names()); }
};

const QuestKind<QX_QiaoYL> kind(QuestType::侠客_乔云龙);

} // namespace
} // namespace liunian
