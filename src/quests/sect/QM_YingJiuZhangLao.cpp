// An elder of the cult has been taken by a rival sect and is to be put to death in public. The hero leads the cult's
// disciples to the rival's home, cuts down one of the two guards, and then the other with the captor at his side.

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

#include <span>

namespace liunian {
namespace {

// The arrival is told at the step it leaves; a won first fight at a step of its own, while the row goes on to the
// second guard.
enum Step { ToRival = 1, Guards, FirstWon, Captor, Defeated };

const QuestFight firstFight{
    .start = "营救长老战斗1开始", .returnKey = "营救长老战斗1", .sides = Sides::CompanionsVsMany, .after = FirstWon};

// The open districts of a place where a guard may stand.
Rows<M_Area> postsAt(DiDian place)
{
    return M_Area::FindEntities([&](const M_Area& area) {
        return area.f_didian == place && !area.f_islock && !area.f_isdefault && area.f_defaultnpc.isEmpty();
    });
}

const PowerWindow guardsPower = PowerWindow::inclusive(15000, 25000);
const PowerWindow captorsPower = PowerWindow::inclusive(25000, 32000);

bool fields(MenPai sect, PowerWindow window)
{
    return !templatesIn(window, [&](const M_NpcGongLi& row) { return row.f_menpai == sect; }).empty();
}

class QM_YingJiuZhangLao : public StoryDuty {
public:
    QM_YingJiuZhangLao()
        : StoryDuty(
              {.conversation = "YingJiuZhangLao",
               .stages = {{ToRival, "handed_out", Visit::Nobody},
                          {Guards, "guards", Visit::Anyone, /*asEntry=*/false, std::nullopt, "营救长老战斗1开始"},
                          {FirstWon, "first_won", Visit::Nobody},
                          {Captor, "captor", Visit::Anyone, /*asEntry=*/false, std::nullopt, "营救长老战斗2开始"}},
               .fights = {firstFight,
                          {.start = "营救长老战斗2开始",
                           .returnKey = "营救长老战斗2",
                           .sides = Sides::CompanionsVsMany,
                           .after = reportDue}},
               .defeated = Defeated,
               .hearsArrivals = true})
    {
    }

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        // Of the rivals whose home holds two posts and who have men for both windows; with the design's data, all four.
        std::vector<RivalHome> rivals;
        for (const RivalHome& home : std::span(rivalHomes.data(), 4)) {
            if (postsAt(home.place).size() >= 2 && fields(home.sect, guardsPower) && fields(home.sect, captorsPower))
                rivals.push_back(home);
        }
        const RivalHome home = rivals.empty() ? rivalHomes[0] : pick(rivals);
        Rows<M_Area> posts = postsAt(home.place);
        const Row<M_Area> first = pick(posts);
        std::erase(posts, first);
        const Row<M_Area> second = posts.empty() ? first : pick(posts);

        const auto elders = M_Npc::FindEntities([](const M_Npc& npc) {
            return npc.f_menpai == MenPai::日月神教 && (npc.f_diwei == DiWei::长老 || npc.f_diwei == DiWei::护法);
        });
        const Row<M_Npc> elder = pick(elders);
        const Row<M_Npc> captive = made(copyFor(elder, {}, JueSeType::任务NPC橙, elder->f_area, true));
        RandomName(captive);

        const auto ofRival = [&](const M_NpcGongLi& row) { return row.f_menpai == home.sect; };
        const Row<M_NpcGongLi> level = drawTemplate(guardsPower, ofRival);
        for (const Row<M_Area>& post : {first, second}) {
            const Row<M_Npc> guard = made(createNPC(level));
            guard->f_type = JueSeType::任务NPC红;
            guard->f_area = post->f_name;
            guard->f_isescape = guard->f_isteammate = guard->f_isjiaotou = false;
            guard->f_xing = ToShowString(home.sect);
            guard->f_ming = "高手";
            (post == first ? renwu()->f_strparam1 : renwu()->f_strparam2) = guard->f_name;
        }
        const Row<M_Npc> captor = made(fighterFor(captorsPower, ofRival, JueSeType::任务NPC红, {}, true));
        RandomName(captor);
        renwu()->f_strparam3 = captor->f_name;

        const QString place = enumName(home.place);
        return {
            .target = captive->f_name,
            .contribution = 450,
            .speech = "本教长老" + inSpeech(fullName(captive)) +
                      "日前失手被擒，不日将被公开处决，现命你率领本教弟子前往" + inSpeech(place) + "营救" +
                      captive->f_xing + "长老。",
            .journal = "前往" + inJournal(place) + "营救失手被擒的" + inJournal(fullName(captive)) + "长老。",
        };
    }

    Row<M_Npc> guard1() const { return someone(renwu()->f_strparam1); }
    Row<M_Npc> guard2() const { return someone(renwu()->f_strparam2); }
    Row<M_Npc> captor() const { return someone(renwu()->f_strparam3); }
    static Row<M_Npc> brother() { return someone("日月神教弟子1"); }
    static bool isFirst(const QuestFight& fight) { return fight.start == firstFight.start; }

    static Row<M_Area> postOf(const Row<M_Npc>& npc) { return npc ? M_Area::GetEntity(npc->f_area) : nullptr; }
    static QString postName(const Row<M_Npc>& npc) { return postOf(npc) ? postOf(npc)->f_chnname : QString(); }
    QString place() const { return postOf(guard1()) ? enumName(postOf(guard1())->f_didian) : QString(); }
    QString captiveName() const { return target() ? fullName(target()) : QString(); }

    bool isWanted(const QuestStage&, const M_Npc& npc) const override
    {
        return (guard1() && guard1()->f_name == npc.f_name) || (guard2() && guard2()->f_name == npc.f_name);
    }

    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        if (stage.step == Captor && captor())
            info.variables["duishouname"] = fullName(captor());
    }

    // The captor keeps the last guard company, and speaks for him.
    Row<M_Npc> standIn(const QuestStage& stage) const override { return stage.step == Captor ? captor() : nullptr; }

    // A brother of the cult waits at the rival's home with word of where the guards stand.
    void arrive(const QString& where) override
    {
        if (step() != ToRival || where.isEmpty() || where != place())
            return;
        tell(plot().conversation, handedOutStep(), brother(),
             {{"targetpos1", postName(guard1())},
              {"targetpos2", postName(guard2())},
              {"targetxing", target() ? target()->f_xing : QString()}});
        advance(LIUNIAN_STEP(Guards), "前往" + inJournal(place() + postName(guard1()) + "和" + postName(guard2())) +
                                          "营救" + captiveName() + "长老。");
    }

    // Whichever guard was talked to, the first fight is with three of the first, on his ground: the two look alike.
    Rows<M_Npc> foesOf(const QuestFight& fight, const Row<M_Npc>&) const override
    {
        if (isFirst(fight))
            return {guard1(), guard1(), guard1()};
        return {captor(), guard2(), guard2()};
    }

    // The guard who was talked to leaves, remembered from the fight's start; the first guard if that is not known.
    Row<M_Npc> leaverOf(const QuestFight& fight, const Row<M_Npc>& starter) const override
    {
        if (!isFirst(fight))
            return captor();
        return starter && guard2() && starter->f_name == guard2()->f_name ? guard2() : guard1();
    }

    Row<M_Npc> won(const QuestFight& fight, const Row<M_Npc>& starter, QVariantMap& variables) override
    {
        if (!isFirst(fight)) {
            for (const Row<M_Npc>& guard : {guard1(), guard2()}) {
                if (guard)
                    guard->f_isescape = true;
            }
            complete("已顺利救出" + captiveName() + "长老");
            return target();
        }
        const Row<M_Npc> other = leaverOf(fight, starter) == guard2() ? guard1() : guard2();
        variables["targetxing"] = target() ? target()->f_xing : QString();
        variables["targetpos"] = postName(other);
        advance(LIUNIAN_STEP(Captor),
                "继续前往" + inJournal(place() + postName(other)) + "营救" + captiveName() + "长老。");
        return brother();
    }

    Row<M_Npc> lost(const QuestFight&, const Row<M_Npc>&, QVariantMap& variables) override
    {
        variables["targetname"] = captiveName();
        return nullptr;
    }

    ItemRare giftGrade() const override { return ItemRare::五阶; }
};

const QuestKind<QM_YingJiuZhangLao> kind(QuestType::门派_日月_营救长老);

} // namespace
} // namespace liunian
