// A flower thief preys on the women of the cities. Two women who have crossed swords with him tell where he hides,
// and a sister of the tomb sets a trap there, at whose end she and the hero fight him together.

#include "dialogue/emphasis.h"
#include "engine/random.h"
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

// The sister is known by a fixed key: at most one duty is open at a time.
const QString sisterKey = QStringLiteral("采花古墓弟子ID");

// A lost fight has a step of its own, or its conversation would offer the trap's fight once more.
enum Step { FirstWitness = 1, SecondWitness, Hideout, Trap, Defeated };

class QM_ZhuShaYinZei : public StoryDuty {
public:
    QM_ZhuShaYinZei()
        : StoryDuty({.conversation = "ZhuShaYinZei",
                     .stages = {{FirstWitness, "handed_out", Visit::Anyone},
                                {SecondWitness, "second_witness", Visit::Anyone},
                                {Hideout, "hideout", Visit::Nobody},
                                {Trap, "trap", Visit::Anyone, /*asEntry=*/false, std::nullopt, "采花大盗战斗开始"}},
                     .fights = {{.start = "采花大盗战斗开始",
                                 .returnKey = "采花大盗战斗",
                                 .sides = Sides::WithAlly,
                                 .after = reportDue}},
                     .defeated = Defeated,
                     .hearsArrivals = true})
    {
    }

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        const Row<M_Area> hideout = pick(openDistricts({DiDian::京师, DiDian::成都, DiDian::扬州}));
        const Row<M_Npc> thief = made(fighterFor(
            PowerWindow::inclusive(20000, 30000), [](const M_NpcGongLi& row) { return row.f_sex == Sex::男; },
            JueSeType::任务NPC红, hideout->f_name, true));
        thief->f_xing = drawSurname();
        thief->f_ming = drawGivenName(thief->f_sex);
        made(copyFor(M_Npc::GetEntity("古墓派弟子2"), sisterKey, JueSeType::任务NPC橙, hideout->f_name, true));

        // The hero asks them first, so they must stand where he can go: before twenty a few districts are shut.
        Rows<M_Npc> women = M_Npc::FindEntities([](const M_Npc& npc) {
            if (npc.f_diwei >= DiWei::长老 || npc.f_sex != Sex::女 || npc.f_type != JueSeType::普通 ||
                npc.f_menpai == MenPai::古墓派 || npc.f_area.isEmpty())
                return false;
            const Row<M_Area> area = M_Area::GetEntity(npc.f_area);
            return area && !area->f_islock;
        });
        shuffle(women);
        const Row<M_Npc> first = women.at(0);
        // The world has more such women than any life may lose; one alone would be asked twice.
        const Row<M_Npc> second = women.size() > 1 ? women.at(1) : first;
        renwu()->f_strparam1 = first->f_name;
        renwu()->f_strparam2 = second->f_name;
        renwu()->f_intparam1 = 0;

        const QString q1 = placeOf(first);
        const QString q2 = placeOf(second);
        return {
            .target = thief->f_name,
            .contribution = 300,
            .speech = "近日江湖出现了一采花大盗，在各地沾污了多名女子，罪恶滔天，你带领几名弟子速去将其消灭。" +
                      inSpeech(q1) + "的" + inSpeech(fullName(first)) + "和" + inSpeech(q2) + "的" +
                      inSpeech(fullName(second)) + "都曾跟他交过手，你先去找她们打探一下情况。",
            .journal = "去找" + inJournal(q1) + "的" + inJournal(fullName(first)) + "和" + inJournal(q2) + "的" +
                       inJournal(fullName(second)) + "打探采花大盗的情报。",
        };
    }

    static QString placeOf(const Row<M_Npc>& npc)
    {
        const Row<M_Area> area = npc ? M_Area::GetEntity(npc->f_area) : nullptr;
        return area ? enumName(area->f_didian) : QString();
    }

    Row<M_Npc> sister() const { return someone(sisterKey); }
    Row<M_Npc> witness(int which) const { return someone(which == 1 ? renwu()->f_strparam1 : renwu()->f_strparam2); }
    Row<M_Area> hideout() const { return target() ? M_Area::GetEntity(target()->f_area) : nullptr; }
    QString city() const { return hideout() ? enumName(hideout()->f_didian) : QString(); }
    QString district() const { return hideout() ? hideout()->f_chnname : QString(); }

    static bool is(const Row<M_Npc>& someone, const M_Npc& npc) { return someone && someone->f_name == npc.f_name; }

    // Either woman at first; then only the one who has not been asked.
    bool isWanted(const QuestStage& stage, const M_Npc& npc) const override
    {
        switch (stage.step) {
        case FirstWitness: return is(witness(1), npc) || is(witness(2), npc);
        case SecondWitness: return renwu()->f_intparam1 > 0 && is(witness(3 - renwu()->f_intparam1), npc);
        case Trap: return is(sister(), npc);
        }
        return false;
    }

    QString entryOf(const QuestStage&) const override { return "诛灭淫贼"; }

    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        if (stage.step == SecondWitness)
            info.variables["targetlocation"] = city();
    }

    // Talking to the sister at the trap, one sees the thief she has drawn out.
    Row<M_Npc> standIn(const QuestStage& stage) const override { return stage.step == Trap ? target() : nullptr; }

    const Keys& keys() const override
    {
        static const Keys table{
            {"采花大盗调查1", &QM_ZhuShaYinZei::askFirstWitness},
            {"采花大盗调查2", &QM_ZhuShaYinZei::askSecondWitness},
            {"采花大盗设计", &QM_ZhuShaYinZei::layTrap},
        };
        return table;
    }

    void askFirstWitness(const QuestMsg& msg)
    {
        // Whom the hero asked first decides who is asked next. Asked elsewhere, nobody is.
        if (msg.npc && is(witness(1), *msg.npc))
            renwu()->f_intparam1 = 1;
        else if (msg.npc && is(witness(2), *msg.npc))
            renwu()->f_intparam1 = 2;
        advance(LIUNIAN_STEP(SecondWitness), renwu()->f_detail);
    }

    void askSecondWitness() { advance(LIUNIAN_STEP(Hideout), "前往" + inJournal(city()) + "找出采花大盗，将其消灭。"); }

    void layTrap()
    {
        if (sister())
            sister()->f_isescape = false;
        advance(LIUNIAN_STEP(Trap), "设计在" + inJournal(district()) + "引出采花大盗。");
    }

    // In the thief's city the sister comes to the hero with her plan, each time its page opens until it is agreed.
    void arrive(const QString& place) override
    {
        if (step() == Hideout && place == city() && sister())
            tell(plot().conversation, LIUNIAN_STEP(Hideout), sister(), {{"targetpos", district()}});
    }

    Row<M_Npc> allyOf(const QuestFight&) const override { return sister(); }
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override { return {target()}; }
    // The thief never stands on the map; the sister leaves it after the fight.
    Row<M_Npc> leaverOf(const QuestFight&, const Row<M_Npc>&) const override { return sister(); }

    Row<M_Npc> won(const QuestFight&, const Row<M_Npc>&, QVariantMap&) override
    {
        complete("已成功将采花大盗消灭");
        return sister();
    }

    Row<M_Npc> lost(const QuestFight&, const Row<M_Npc>&, QVariantMap&) override { return target(); }
    ItemRare giftGrade() const override { return ItemRare::五阶; }
};

const QuestKind<QM_ZhuShaYinZei> kind(QuestType::门派_古墓_诛杀淫贼);

} // namespace
} // namespace liunian
