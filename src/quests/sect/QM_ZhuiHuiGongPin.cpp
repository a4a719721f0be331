// A cave that owes the sect tribute has sent nothing this year. Its master says robbers took it on the road, and the
// hero and companions take it back from them.

#include "dialogue/emphasis.h"
#include "engine/random.h"
#include "life/characters.h"
#include "life/hero.h"
#include "quests/sect/StoryDuty.h"
#include "quests/sect/duty_cast.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

#include <limits>

namespace liunian {
namespace {

// Keys of M_Area rows. assign() passes over a key that has no row or whose place is still locked,
// then reads the picked seat without a null test, so at least one of these has to be open whenever
// the duty is handed out.
constexpr std::array<const char*, 9> mastersSeats{"dl_dxs", "dl_yt", "gs_hg",  "gs_cj",  "dl_cj",
                                                  "ly_jqg", "ly_cj", "ly_fld", "gs_lhyd"};
constexpr std::array<const char*, 3> robbersHaunts{"hsrm_md", "sss_ml", "zns_sd"};

// Master equals the shared handedOut step, 1, so a new duty already stands at its first lead. The
// others have to stay below reportDue, 10.
enum Step { Master = 1, Robbers, Defeated };

class QM_ZhuiHuiGongPin : public TrailDuty {
public:
    // The key 追回贡品信息 in the master's conversation moves the duty from Master to Robbers, where the
    // fight is offered. A win goes on at reportDue; a loss shows Defeated, after which
    // StoryDuty::told() removes the duty. Visit::Anyone leaves the choice of whom to meet to
    // isWanted(), which compares names with leadAt().
    QM_ZhuiHuiGongPin()
        : TrailDuty(
              {.conversation = "ZhuiHuiGongPin",
               .stages = {{Master, "handed_out", Visit::Anyone, /*asEntry=*/false},
                          {Robbers, "robbers", Visit::Anyone, /*asEntry=*/false, std::nullopt, "追回贡品战斗开始"}},
               .fights = {{.start = "追回贡品战斗开始",
                           .returnKey = "追回贡品战斗",
                           .sides = Sides::CompanionsVsMany,
                           .after = reportDue}},
               .defeated = Defeated},
              {{"追回贡品信息", Master, Robbers}})
    {
    }

private:
    // Both characters are made here, the robber too, although he is met only later: his area
    // decides what the master tells and what the journal says.
    Assignment assign(QuestDialogueInfo&) override
    {
        const QString cave = pick(vassalCaves);
        // Three of the seats open only at twenty: a master is not sent where a younger hero cannot press him.
        Rows<M_Area> open;
        for (const char* key : mastersSeats) {
            if (const Row<M_Area> area = M_Area::GetEntity(key); area && !area->f_islock)
                open.push_back(area);
        }
        const Row<M_Area> seat = pick(open);
        const Row<M_Npc> master = made(fighterFor(
            PowerWindow::inclusive(0, std::numeric_limits<int>::max()),
            [](const M_NpcGongLi& row) { return row.f_menpai != MenPai::逍遥派; }, JueSeType::任务NPC橙, seat->f_name,
            false));
        RandomName(master);
        // Set after RandomName(), so that the title stands whatever was drawn, and before
        // fullName() puts it into the speech and the journal.
        master->f_ming = "洞主";
        const Row<M_Npc> robber = made(fighterFor(
            PowerWindow::between(5000, 10000), [](const M_NpcGongLi& row) { return row.f_sex == Sex::男; },
            JueSeType::任务NPC红, pick(robbersHaunts), true));
        robber->f_xing = "劫";
        robber->f_ming = "匪";
        // The row keeps the robber's key, and robber(), haunt() and the fight all find him through
        // it.
        renwu()->f_strparam1 = robber->f_name;

        const QString where = enumName(seat->f_didian) + seat->f_chnname;
        return {
            .target = master->f_name,
            .contribution = 120,
            .speech =
                cave + "今年的贡品迟迟未见，你去" + inSpeech(where) + "找" + inSpeech(fullName(master)) + "催促一下。",
            .journal = "前往" + inJournal(where) + "催促" + inJournal(fullName(master)) + "献上贡品。",
        };
    }

    Row<M_Npc> robber() const { return someone(renwu()->f_strparam1); }
    // The place is not stored but read from the robber's own area, and is null once he is gone, so
    // callers have to test it.
    Row<M_Area> haunt() const { return robber() ? M_Area::GetEntity(robber()->f_area) : nullptr; }

    // TrailDuty asks this for the lead being left as well as the next one. At any other step the
    // null means that isWanted() accepts nobody.
    Row<M_Npc> leadAt(int step) const override
    {
        switch (step) {
        case Master: return target();
        case Robbers: return robber();
        }
        return nullptr;
    }

    // The step is ignored because the only leg ends at Robbers. Without an area the place names
    // are left empty and the sentence still forms.
    QString journalAt(int) const override
    {
        const Row<M_Area> area = haunt();
        const QString place = area ? enumName(area->f_didian) : QString();
        return "贡品被" + place + "一带的" + inJournal("劫匪") + "抢走了，前往" +
               inJournal(place + (area ? area->f_chnname : QString())) + "夺回贡品。";
    }

    // The master tells where the robbers went.
    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        const Row<M_Area> area = haunt();
        if (stage.step != Master || !area)
            return;
        info.variables["qiangdaodidian"] = int(area->f_didian);
        info.variables["qiangdaoarea"] = enumName(area->f_didian) + area->f_chnname;
    }

    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override { return {robber()}; }

    // The master has left already; the robbers leave after the fight, even if whoever began it is forgotten.
    Row<M_Npc> leaverOf(const QuestFight&, const Row<M_Npc>&) const override { return robber(); }

    // complete() sets the report step and saves. Returning null clears the teller, so no speaker
    // is named for the conversation after the fight.
    Row<M_Npc> won(const QuestFight&, const Row<M_Npc>&, QVariantMap&) override
    {
        complete("已顺利夺回贡品");
        return nullptr;
    }

    ItemRare giftGrade() const override { return ItemRare::三阶; }
};

const QuestKind<QM_ZhuiHuiGongPin> kind(QuestType::门派_逍遥_追回贡品);

} // namespace
} // namespace liunian
