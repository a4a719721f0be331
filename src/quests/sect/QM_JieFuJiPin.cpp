// A eunuch's convoy of treasure travels one of a dozen roads. The hero follows it by the brothers posted along the way
// and robs it at the third stop, for the poor.

#include "dialogue/emphasis.h"
#include "engine/random.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "quests/sect/StoryDuty.h"
#include "quests/sect/duty_cast.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/quests.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// The convoy's roads. The row keeps the number of the road, so their order is part of every saved duty.
constexpr std::array<std::array<const char*, 3>, 12> roads{{
    {"ly_cj", "sss_ml", "hs_ml"},
    {"ly_cj", "sss_ml", "zns_sd"},
    {"ly_cj", "wds_sl", "dl_cj"},
    {"ly_cj", "wds_sl", "gs_cj"},
    {"gs_cj", "wds_sl", "sss_ml"},
    {"gs_cj", "wds_sl", "gmd_sm"},
    {"gs_cj", "thd_rk", "ly_fld"},
    {"gs_cj", "thd_rk", "hmy_sy"},
    {"dl_cj", "gs_cj", "thd_rk"},
    {"dl_cj", "gs_cj", "wds_sl"},
    {"dl_cj", "mj_wdl", "gmd_sm"},
    {"dl_cj", "mj_wdl", "hs_ml"},
}};

// Both brothers are made under these fixed names and leadAt() looks them up by the same names, so
// the row need not store them. Changing a name would cut a duty in progress off from its lead.
const QString firstBrother = QStringLiteral("jfjpdiziid1");
const QString woundedBrother = QStringLiteral("jfjpdiziid2");

// The first three are steps of the duty and also one-based positions in a road: placeOf()
// subtracts one to get the column. Robbed has no column, so it must not be passed to placeOf();
// the constructor gives it to the plot as the defeated step.
enum Stop { Setout = 1, Wounded, Convoy, Robbed = 4 };

class QM_JieFuJiPin : public TrailDuty {
public:
    // The fight's start key stands twice, in the Convoy stage and in the fight itself, and the two
    // must stay equal. The pairs at the end link each tracking key to the step it belongs to and
    // the step it leads to.
    QM_JieFuJiPin()
        : TrailDuty({.conversation = "JieFuJiPin",
                     .stages = {{Setout, "handed_out", Visit::Anyone, false},
                                {Wounded, "wounded", Visit::Anyone, false},
                                {Convoy, "convoy", Visit::Anyone, false, std::nullopt, "劫富济贫战斗开始"}},
                     .fights = {{.start = "劫富济贫战斗开始",
                                 .returnKey = "劫富济贫战斗",
                                 .sides = Sides::CompanionsVsMany,
                                 .after = reportDue}},
                     .defeated = Robbed},
                    {{"劫富济贫跟踪1", Setout, Wounded}, {"劫富济贫跟踪2", Wounded, Convoy}})
    {
    }

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        const int road = randomInt(0, int(roads.size()));
        // Stored before placeOf() is asked below, as that reads the road back from the row. Road
        // 4, for example, puts the first brother at gs_cj, the wounded one at wds_sl and the chief
        // at sss_ml.
        renwu()->f_intparam1 = road;
        const auto& stops = roads[road];
        const Row<M_Npc> chief = made(fighterFor(
            PowerWindow::inclusive(20000, 30000), [](const M_NpcGongLi& row) { return row.f_sex == Sex::男; },
            JueSeType::任务NPC红, stops[2], true));
        chief->f_xing = "大内";
        chief->f_ming = "高手";
        const Row<M_Npc> brother = M_Npc::GetEntity("丐帮弟子1");
        made(copyFor(brother, firstBrother, JueSeType::任务NPC橙, stops[0], false));
        const Row<M_Npc> wounded = made(copyFor(brother, woundedBrother, JueSeType::任务NPC橙, stops[1], true));
        wounded->f_xing = "受伤的";
        wounded->f_ming = "丐帮弟子";
        const QString setout = placeOf(Setout);
        return {
            .target = chief->f_name,
            .contribution = 300,
            .speech = "收到线报，阉党九千岁正派人押运一批价值十万两金银财宝从" + inSpeech(setout) +
                      "而出，你带一批兄弟去把那财宝劫了回来分给穷苦百姓。",
            .journal = "前往" + inJournal(setout) + "将阉党押运的金银财宝劫走。",
        };
    }

    // Turns a stop of 1 to 3 into the name of its region. The remainder keeps a stored number
    // inside the table of twelve: 14 is read as road 2, whose stop 3 is dl_cj. An area that cannot
    // be found gives an empty name.
    QString placeOf(int stop) const
    {
        const Row<M_Area> area = M_Area::GetEntity(roads[renwu()->f_intparam1 % roads.size()][stop - 1]);
        return area ? enumName(area->f_didian) : QString();
    }

    Row<M_Npc> leadAt(int stop) const override
    {
        switch (stop) {
        case Setout: return someone(firstBrother);
        case Wounded: return someone(woundedBrother);
        case Convoy: return target();
        }
        return nullptr;
    }

    QString journalAt(int stop) const override
    {
        // Setout needs no line here, since assign() writes the first journal entry itself.
        return stop == Wounded ? "继续前往" + inJournal(placeOf(Wounded)) + "追赶阉党押运的金银财宝。"
                               : "前往" + inJournal(placeOf(Convoy)) + "将阉党押运的金银财宝劫走。";
    }

    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        if (stage.step == Convoy) {
            info.variables["targetmenpai"] = ToShowString(target()->f_menpai);
            return;
        }
        // Each brother names the road ahead: at Setout only the second stop, at Wounded the third
        // as well.
        info.variables["zhujuexing"] = hero()->f_xing;
        info.variables["pos1"] = placeOf(Wounded);
        if (stage.step == Wounded)
            info.variables["pos2"] = placeOf(Convoy);
    }

    Row<M_Npc> won(const QuestFight&, const Row<M_Npc>&, QVariantMap&) override
    {
        // Only a victory completes the duty; lost() returns the same chief and writes nothing to
        // the row.
        complete("已成功劫走财宝");
        return target();
    }
    Row<M_Npc> lost(const QuestFight&, const Row<M_Npc>&, QVariantMap&) override { return target(); }
    ItemRare giftGrade() const override { return ItemRare::五阶; }
};

const QuestKind<QM_JieFuJiPin> kind(QuestType::门派_丐帮_劫富济贫);

} // namespace
} // namespace liunian
