// Some cave masters plot against the sect. The hero scouts the town they meet in, beats a disciple of the plotting
// cave into naming the ringleader, and puts the revolt down where the ringleader hides with a hired master.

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
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// Two fights, each reached through an arrival in a town, make up this duty. assign creates three
// characters: the ringleader becomes the target, while the disciple and the accomplice are kept by
// key in the quest row. arrive moves the row from step 1 to 2 and later from 4 to 5; won moves it
// from 2 to 4 after the first fight and completes the duty after the second. The conversations
// draw their names and places from the same three characters.
struct Hideout {
    const char* area;
    MenPai helpers; // The sect from which the ringleader has hired his accomplice.
};

// Each area is paired with the sect that supplies the accomplice: drawing hs_sm gives a helper
// from 华山派. The area keys must exist in the area table, since an unknown one leaves the town's
// name empty and the hero's arrival there would not be recognised.
constexpr std::array<Hideout, 5> hideouts{{{"gbzd_dm", MenPai::丐帮},
                                           {"zns_sm", MenPai::全真教},
                                           {"hs_sm", MenPai::华山派},
                                           {"wds_jjc", MenPai::武当派},
                                           {"sss_sm", MenPai::少林寺}}};

// The arrivals are told at the step they leave; a won first fight at a step of its own.
enum Step { Scouting = 1, Disciple, FirstWon, ToRingleader, Ringleader, Defeated };

// Kept outside the class because both the constructor and isFirst use it; isFirst tells the two
// fights apart by its start key.
const QuestFight firstFight{
    .start = "镇压叛乱战斗1开始", .returnKey = "镇压叛乱战斗1", .sides = Sides::CompanionsVsMany, .after = FirstWon};

class QM_ZhenYaPanLuan : public StoryDuty {
public:
    // hearsArrivals belongs with the arrive override, the only place here where steps 1 and 4 are
    // left.
    QM_ZhenYaPanLuan()
        : StoryDuty(
              {.conversation = "ZhenYaPanLuan",
               .stages = {{Scouting, "handed_out", Visit::Nobody},
                          {Disciple, "disciple", Visit::Anyone, /*asEntry=*/false, std::nullopt, "镇压叛乱战斗1开始"},
                          {FirstWon, "first_won", Visit::Nobody},
                          {ToRingleader, "hideout", Visit::Nobody},
                          {Ringleader, "ringleader", Visit::Target, /*asEntry=*/false, std::nullopt,
                           "镇压叛乱战斗2开始"}},
               .fights = {firstFight,
                          {.start = "镇压叛乱战斗2开始",
                           .returnKey = "镇压叛乱战斗2",
                           .sides = Sides::CompanionsVsMany,
                           .after = reportDue}},
               .defeated = Defeated,
               .hearsArrivals = true})
    {
    }

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        // Applies to the disciple and the ringleader. The accomplice has a filter of his own,
        // which admits only the sect paired with the hideout.
        const auto notOurs = [](const M_NpcGongLi& row) { return row.f_menpai != MenPai::逍遥派; };
        const Row<M_Npc> disciple =
            made(fighterFor(PowerWindow::inclusive(10000, 20000), notOurs, JueSeType::任务NPC红, pick(inns), false));
        // The surname field holds the name of his cave, which arrive later passes on as
        // targetdong.
        disciple->f_xing = pick(vassalCaves);
        disciple->f_ming = "弟子";
        const Hideout hideout = pick(hideouts);
        const Row<M_Npc> ringleader =
            made(fighterFor(PowerWindow::inclusive(22000, 30000), notOurs, JueSeType::任务NPC红, hideout.area, true));
        RandomName(ringleader);
        // Placed in the ringleader's own area, so one town and one district serve for both of
        // them.
        const Row<M_Npc> accomplice = made(fighterFor(
            PowerWindow::inclusive(28000, 34000),
            [&](const M_NpcGongLi& row) { return row.f_menpai == hideout.helpers; }, JueSeType::任务NPC红, hideout.area,
            true));
        RandomName(accomplice);
        renwu()->f_strparam1 = disciple->f_name;
        renwu()->f_strparam2 = accomplice->f_name;

        // Only the town is named when the duty is given; the district comes from the brother on
        // arrival.
        const QString town = placeOf(disciple);
        return {
            .target = ringleader->f_name,
            .contribution = 450,
            .speech = "听说有些洞主在" + inSpeech(town) + "密谋反抗本教，你带几个弟子去打探一下。",
            .journal = "前往" + inJournal(town) + "打探关于叛乱一事。",
        };
    }

    Row<M_Npc> disciple() const { return someone(renwu()->f_strparam1); }
    Row<M_Npc> accomplice() const { return someone(renwu()->f_strparam2); }
    static Row<M_Npc> brother() { return someone("逍遥派弟子1"); }
    static bool isFirst(const QuestFight& fight) { return fight.start == firstFight.start; }

    // Gives the town alone, because arrive compares it with the place the hero has reached.
    // districtOf gives the finer half.
    static QString placeOf(const Row<M_Npc>& npc)
    {
        const Row<M_Area> area = npc ? M_Area::GetEntity(npc->f_area) : nullptr;
        return area ? enumName(area->f_didian) : QString();
    }
    static QString districtOf(const Row<M_Npc>& npc)
    {
        const Row<M_Area> area = npc ? M_Area::GetEntity(npc->f_area) : nullptr;
        return area ? area->f_chnname : QString();
    }
    static QString nameOf(const Row<M_Npc>& npc) { return npc ? fullName(npc) : QString(); }
    static QString sectOf(const Row<M_Npc>& npc) { return npc ? ToShowString(npc->f_menpai) : QString(); }

    // Only the disciple needs matching here: the ringleader is the target, and his stage is
    // declared with Visit::Target.
    bool isWanted(const QuestStage&, const M_Npc& npc) const override
    {
        return disciple() && disciple()->f_name == npc.f_name;
    }

    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        // At the disciple's step the variables describe the ringleader, since it is he whom the
        // disciple gives away.
        if (stage.step == Disciple) {
            info.variables["targetmenpai"] = sectOf(target());
            info.variables["targetmen"] = nameOf(target());
            info.variables["targetpos"] = districtOf(target());
        } else if (stage.step == Ringleader) {
            info.variables["zhumouname"] = nameOf(target());
            // This is the ringleader's key, while zhumouname is the name to be shown.
            info.variables["zhumoufname"] = target() ? target()->f_name : QString();
            if (accomplice())
                info.variables["bangshoumenpai"] = int(accomplice()->f_menpai);
        }
    }

    // The ringleader is never met without the master he has hired.
    Row<M_Npc> standIn(const QuestStage& stage) const override
    {
        return stage.step == Ringleader ? accomplice() : nullptr;
    }

    // A brother of the sect meets the hero in each of the two towns, with what he has found out.
    void arrive(const QString& place) override
    {
        // The step is checked along with the place, so coming back to a town already dealt with
        // does nothing. One arrival moves the row one step at most, as the second branch is tried
        // only when the first fails.
        if (step() == Scouting && place == placeOf(disciple())) {
            tell(plot().conversation, handedOutStep(), brother(),
                 {{"targetdidian1", districtOf(disciple())}, {"targetdong", disciple() ? disciple()->f_xing : ""}});
            advance(LIUNIAN_STEP(Disciple), "前往" + inJournal(place + districtOf(disciple())) + "打探信息。");
        } else if (step() == ToRingleader && place == placeOf(target())) {
            tell(plot().conversation, LIUNIAN_STEP(ToRingleader), brother(),
                 {{"zhumouname", nameOf(target())},
                  {"gaoshoumenpai", sectOf(accomplice())},
                  {"targetdidian2", districtOf(target())}});
            advance(LIUNIAN_STEP(Ringleader), "前往" + inJournal(place + districtOf(target())) + "消灭叛乱主谋。");
        }
    }

    // The first fight lists the one disciple three times to make up three foes. He returns as the
    // third foe in the second fight, so his character must still be found after the first.
    Rows<M_Npc> foesOf(const QuestFight& fight, const Row<M_Npc>&) const override
    {
        if (isFirst(fight))
            return {disciple(), disciple(), disciple()};
        return {target(), accomplice(), disciple()};
    }

    Row<M_Npc> leaverOf(const QuestFight& fight, const Row<M_Npc>&) const override
    {
        return isFirst(fight) ? disciple() : target();
    }

    Row<M_Npc> won(const QuestFight& fight, const Row<M_Npc>&, QVariantMap& variables) override
    {
        variables["zhumouname"] = nameOf(target());
        if (!isFirst(fight)) {
            // leaverOf names only the ringleader for this fight, so the accomplice's f_isescape is
            // set here.
            if (accomplice())
                accomplice()->f_isescape = true;
            variables["bangshouname"] = accomplice() ? accomplice()->f_name : QString();
            complete("成功镇压叛乱，主谋已伏诛");
            return target();
        }
        variables["bangshoudidian"] = placeOf(target());
        variables["bangshoumenpai"] = sectOf(accomplice());
        // Both had their place chosen in assign; their f_isescape is cleared now, before the row
        // sends the hero to their town.
        for (const Row<M_Npc>& npc : {accomplice(), target()}) {
            if (npc)
                npc->f_isescape = false;
        }
        // Goes to step 4, past FirstWon at 3, and again names only the town. The district follows
        // when arrive moves the row to step 5.
        advance(LIUNIAN_STEP(ToRingleader), "前往" + inJournal(placeOf(target())) + "消灭叛乱主谋。");
        return disciple();
    }

    Row<M_Npc> lost(const QuestFight&, const Row<M_Npc>&, QVariantMap&) override { return brother(); }
    ItemRare giftGrade() const override { return ItemRare::五阶; }
};

const QuestKind<QM_ZhenYaPanLuan> kind(QuestType::门派_逍遥_镇压叛乱);

} // namespace
} // namespace liunian
