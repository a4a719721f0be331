// Sutras have been stolen from the temple. The hero follows two clues to a thief hiding in a city, and fights the
// master who hired him.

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
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// The clues are known by fixed keys: at most one duty is open at a time.
const QString traces = QStringLiteral("diaochaid1");
const QString witness = QStringLiteral("diaochaid2");

// The first three are the steps at which a lead is met, in order; Defeated has none, so leadAt()
// returns null for it.
enum Lead { Traces = 1, Witness, Thief, Defeated };

// Two men share the end of the trail. The thief is the duty's target and the last lead; the master
// who hired him is kept in f_strparam1 and enters through foesOf() when the fight begins. Code
// that needs the opponent must ask master(), not target().
class QM_XunHuiJingShu : public TrailDuty {
public:
    QM_XunHuiJingShu()
        : TrailDuty({.conversation = "XunHuiJingShu",
                     .stages = {{Traces, "handed_out", Visit::Anyone, false},
                                {Witness, "witness", Visit::Anyone, false},
                                {Thief, "thief", Visit::Anyone, false, std::nullopt, "少林经书战斗开始"}},
                     .fights = {{.start = "少林经书战斗开始",
                                 .returnKey = "少林经书战斗",
                                 .sides = Sides::CompanionsVsMany,
                                 .after = reportDue}},
                     .defeated = Defeated},
                    {{"少林经书调查1", Traces, Witness}, {"少林经书调查2", Witness, Thief}})
    {
    }

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        const Row<M_Npc> master = made(fighterFor(
            PowerWindow::inclusive(20000, 30000),
            [](const M_NpcGongLi& row) {
                return QList{MenPai::五毒教, MenPai::日月神教, MenPai::明教, MenPai::白驼山}.contains(row.f_menpai);
            },
            JueSeType::任务NPC红, {}, false));
        master->f_xing = ToShowString(master->f_menpai);
        master->f_ming = "高手";
        // The target is taken by the thief, so the master's key needs a place of its own in the
        // row.
        renwu()->f_strparam1 = master->f_name;

        const auto suspects = M_Npc::FindEntities([](const M_Npc& npc) {
            // The comparison relies on the order of DiWei: whatever is declared below 掌门 passes.
            return npc.f_type == JueSeType::普通 && npc.f_menpai != MenPai::少林寺 && npc.f_diwei < DiWei::掌门 &&
                   npc.f_sex == Sex::男;
        });
        const QString hideout = pick(openDistricts({DiDian::京师, DiDian::成都, DiDian::扬州}))->f_name;
        const Row<M_Npc> thief = made(copyFor(pick(suspects), {}, JueSeType::任务NPC红, hideout, true));
        // Overwrites the names that came with the copied man, so that the two halves read 盗经贼.
        thief->f_xing = "盗经";
        thief->f_ming = "贼";

        // The traces are a new character row dressed up as a spot to examine: the halves of its
        // name read 调查 together, and the key lets leadAt() find it.
        const Row<M_Npc> clue = M_Npc::NewEntity();
        clue->f_name = traces;
        made(clue);
        clue->f_type = JueSeType::任务互动橙;
        clue->f_area = "sss_cjg";
        clue->f_xing = "调";
        clue->f_ming = "查";
        clue->f_touxiang = "DiaoCha";
        const QString lookout = pick(openDistricts({DiDian::普陀山}, "sss_cjg"))->f_name;
        made(copyFor(M_Npc::GetEntity("少林寺弟子1"), witness, JueSeType::任务NPC橙, lookout, true));
        return {
            .target = thief->f_name,
            .contribution = 300,
            .speech = "日前发现" + inSpeech("文殊殿") +
                      "失窃，几本经文被盗，现场留下了一些踪迹。你带几名弟子去调查一下，看能否为本寺寻回那几本经文。",
            .journal = "前往" + inJournal("文殊殿") + "调查失窃线索。",
        };
    }

    Row<M_Npc> master() const { return someone(renwu()->f_strparam1); }
    // Passes a missing character through as null, so the two names below come out empty.
    static Row<M_Area> areaOf(const Row<M_Npc>& npc) { return npc ? M_Area::GetEntity(npc->f_area) : nullptr; }
    QString witnessDistrict() const { return areaOf(someone(witness)) ? areaOf(someone(witness))->f_chnname : ""; }
    // Names just the city, while witnessDistrict() names the exact district: finding the thief
    // within the city is left to the hero.
    QString thiefsCity() const { return areaOf(target()) ? enumName(areaOf(target())->f_didian) : ""; }

    Row<M_Npc> leadAt(int lead) const override
    {
        switch (lead) {
        case Traces: return someone(traces);
        case Witness: return someone(witness);
        case Thief: return target();
        }
        return nullptr;
    }

    QString journalAt(int lead) const override
    {
        return lead == Witness ? "前往" + inJournal(witnessDistrict()) + "继续调查失窃线索。"
                               : "前往" + inJournal(thiefsCity()) + "寻找盗经贼，找回经书。";
    }

    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        // Each clue points to the next lead: the traces to the witness's district, the witness to
        // the thief's city. At the thief the variable is the master's sect instead, left unset if
        // he cannot be found.
        if (stage.step == Traces)
            info.variables["targetlocation"] = witnessDistrict();
        else if (stage.step == Witness)
            info.variables["targetlocation"] = thiefsCity();
        else if (master())
            info.variables["targetmenpai"] = ToShowString(master()->f_menpai);
    }

    // The thief only ran the errand: his master is the one who fights, with two of his kind.
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override { return {master()}; }

    Row<M_Npc> won(const QuestFight&, const Row<M_Npc>&, QVariantMap&) override
    {
        complete("已找回经书");
        // Returns the thief, though it was the master who fought; lost() returns the master.
        return target();
    }
    Row<M_Npc> lost(const QuestFight&, const Row<M_Npc>&, QVariantMap&) override { return master(); }
    ItemRare giftGrade() const override { return ItemRare::五阶; }
};

// The class is local to this namespace, so this object is what ties it to its quest type.
const QuestKind<QM_XunHuiJingShu> kind(QuestType::门派_少林_追查盗经贼);

} // namespace
} // namespace liunian
