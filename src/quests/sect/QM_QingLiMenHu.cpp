// A traitor of the hero's own sect hides somewhere far from home. A disciple who has tracked him there names the
// district, and the hero faces him alone.

#include "dialogue/emphasis.h"
#include "encounters/cast.h"
#include "engine/random.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/sects.h"
#include "quests/sect/StoryDuty.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

Row<M_Npc> disciple()
{
    // The sect is read once, when the lambda is made, and not again for each row.
    return M_Npc::FindEntity([sect = hero()->f_menpai](const M_Npc& npc) {
        return npc.f_ming == "弟子" && npc.f_menpai == sect && npc.f_type == JueSeType::龙套;
    });
}

constexpr int trackedDown = 2;

// assign() tells only the region. arrive() lets a disciple speak up there, and the key from his
// talk moves the duty to trackedDown, where the journal names the district as well. Both steps
// list a visit to the target, so finding the traitor does not depend on hearing the disciple
// first.
class QM_QingLiMenHu : public StoryDuty {
public:
    QM_QingLiMenHu()
        : StoryDuty({.conversation = "QingLiMenHu",
                     .stages = {{handedOut, "handed_out", Visit::Target, false},
                                {trackedDown, "tracked_down", Visit::Target, false}},
                     .fights = {{.start = "门派清理门户战斗开始", .returnKey = "门派清理门户战斗", .after = reportDue}},
                     .hearsArrivals = true})
    {
    }

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        Rows<M_Area> hideouts = freeAreas();
        // Compares regions, so all districts of the sect's home drop out at once.
        std::erase_if(hideouts, [](const Row<M_Area>& area) { return area->f_didian == homeOf(hero()->f_menpai); });
        const Row<M_Area> area = pick(hideouts);
        const Row<M_Npc> traitor =
            made(placeFoe(area, PowerWindow::inclusive(12000, 20000),
                          [](const M_NpcGongLi& row) { return row.f_menpai == hero()->f_menpai; }));
        const QString place = enumName(area->f_didian);
        return {
            .target = traitor->f_name,
            .contribution = 180,
            .speech = "本派叛徒" + inSpeech(fullName(traitor)) + "被发现正藏身于" + inSpeech(place) +
                      "之中，你带几名弟子尽快前往替本派清理门户。",
            .journal = "前往" + inJournal(place) + "替本派清理叛徒" + inJournal(fullName(traitor)) + "。",
        };
    }

    // One conversation serves both speakers: this marks the talk with the traitor, while arrive()
    // passes true for the disciple.
    void describe(const QuestStage&, QuestDialogueInfo& info) const override { info.variables["isdisciple"] = false; }

    // The disciple who has tracked him down waits for the hero in the place.
    void arrive(const QString& place) override
    {
        // Arriving does not change the step, so the disciple can speak again on a later arrival
        // until his key has been answered; from trackedDown on he is silent. The place comes as
        // the shown name of a region, hence the comparison through enumName().
        if (step() != handedOut || !hideout() || place != enumName(hideout()->f_didian))
            return;
        tell(plot().conversation, handedOutStep(), disciple(),
             {{"isdisciple", true}, {"targetpos", hideout()->f_chnname}, {"targetname", fullName(target())}});
    }

    const Keys& keys() const override
    {
        static const Keys table{{"门派清理门户弟子报告", &QM_QingLiMenHu::hearWhereHeHides}};
        return table;
    }

    void hearWhereHeHides()
    {
        advance(LIUNIAN_STEP(trackedDown),
                "前往" + inJournal(placeAndDistrict(hideout())) + "清理叛徒" + inJournal(fullName(target())) + "。");
    }

    Row<M_Npc> won(const QuestFight&, const Row<M_Npc>&, QVariantMap&) override
    {
        complete("已清理门户");
        return nullptr;
    }

    ItemRare giftGrade() const override { return ItemRare::四阶; }
    // A duty handed out before its traitor was remembered as made still takes him away.
    void clearStage() override { Delete(target(), true); }

    // Read from the traitor's own row, so the duty stores no place. Null when there is no target,
    // which arrive() tests before it uses the area.
    Row<M_Area> hideout() const { return target() ? M_Area::GetEntity(target()->f_area) : nullptr; }
};

const QuestKind<QM_QingLiMenHu> kind(QuestType::门派_清理门户);

} // namespace
} // namespace liunian
