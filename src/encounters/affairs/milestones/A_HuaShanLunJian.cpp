// Every twenty years the four strongest masters of the world meet on a summit to settle who is first under heaven. The
// hero may challenge each in turn; beating all four wins the title, one defeat ends the hero's part.

#include "dialogue/emphasis.h"
#include "encounters/affairs/milestones/Trial.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/ID.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// Serves twice: the fewest masters for which the meeting is held, and the number of different wins
// that makes a champion.
constexpr int contestants = 4;

// What the conversation shows: before a bout, and after one. The row stays at 0 until the first bout, and then keeps
// the step that the last bout's conversation showed.
enum Shown { TooWeak, Ready, NextBout, BoutWon, Defeated, Champion };
constexpr int unfought = 0;
const QString summit = QStringLiteral("hs_hsjd");

class A_HuaShanLunJian : public Trial {
public:
    A_HuaShanLunJian()
        : Trial({.conversation = "A_HuaShanLunJian",
                 .startKey = "华山论剑战斗开始",
                 .returnKey = "华山论剑战斗",
                 .steps = {{"too_weak", TooWeak},
                           {"ready", Ready},
                           {"next_bout", NextBout},
                           {"bout_won", BoutWon},
                           {"defeated", Defeated},
                           {"champion", Champion}}})
    {
    }

private:
    bool cast() override
    {
        // The remainder 8 makes the hero's age 8, 28, 48, 68 and so on, in normal mode only.
        if (!isNormalMode() || hero()->f_old % 20 != 8)
            return false;
        // Strongest first, because the cut below keeps the head of the list.
        m_masters = M_Npc::FindEntities(
            [](const M_Npc& npc) {
                return npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() && npc.f_gongli > 50000;
            },
            [](const M_Npc& a, const M_Npc& b) { return a.f_gongli > b.f_gongli; });
        // Leaves at most the seven strongest. The minimum matters when fewer were found: with 5
        // masters, a plain resize to 7 would add two empty rows.
        m_masters.resize(std::min<size_t>(m_masters.size(), 7));
        return m_masters.size() >= contestants && M_Area::GetEntity(summit);
    }

    int weight() const override { return certain; }

    void stage() override
    {
        Rows<M_Npc> chosen = m_masters;
        // Drops masters at random until four are left, so seven candidates lose three. Erasing
        // keeps the order of strength, so the first key below belongs to the strongest of those
        // chosen.
        while (chosen.size() > contestants)
            chosen.erase(chosen.begin() + randomInt(0, int(chosen.size())));
        QStringList names;
        for (const Row<M_Npc>& master : chosen) {
            // Copies go to the summit, each under its own new key. Their changed type also keeps
            // them out of the search in cast(), which takes only ordinary characters.
            Row<M_Npc> copy = Duplicate(master, ID::create());
            copy->f_type = JueSeType::任务NPC橙;
            copy->f_area = summit;
            copy->f_isshangren = false;
            names << copy->f_name;
        }
        const Row<M_Npc> first = M_Npc::GetEntity(names.first());
        const QString rumour = inRumour(first->f_xing + first->f_ming) + "等绝世高手在" + inRumour("九嶷山望日台") +
                               "比武论剑，争夺“天下第一”的名号。";
        const Row<M_ShiJian> row = createRow("天下第一", rumour);
        row->f_missiontarget = names.first();
        // The comma-joined keys are the only record of who takes part: contestantKeys() reads them
        // for the talks, the bouts and the clearing of the stage.
        row->f_strparam1 = names.join(',');
    }

    QStringList contestantKeys() const { return shiJian()->f_strparam1.split(',', Qt::SkipEmptyParts); }
    // The defeated, counted by name.
    QStringList defeated() const { return shiJian()->f_strparam2.split(',', Qt::SkipEmptyParts); }

    bool concerns(const M_Npc& npc) const override { return contestantKeys().contains(npc.f_name); }

    void meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) const override
    {
        // Strength is weighed only before the first bout: at 59999 the hero is too weak, at 60000
        // ready. Once a bout has been fought the step is no longer 0, and the threshold plays no
        // part.
        const ConversationStep shown = step() != unfought         ? LIUNIAN_STEP(NextBout)
                                       : hero()->f_gongli < 60000 ? LIUNIAN_STEP(TooWeak)
                                                                  : LIUNIAN_STEP(Ready);
        openConversation(info, "A_HuaShanLunJian",
                         withStep(shown, {{"duishou", fullName(npc)}, {"beaten", int(defeated().size())}}));
    }

    Row<M_Npc> foe(const Row<M_Npc>& speaker) const override
    {
        // A master already beaten, or someone who is not a contestant, gives an empty row, on
        // which Trial::startBout() starts no fight.
        return concerns(*speaker) && !defeated().contains(speaker->f_name) ? speaker : Row<M_Npc>();
    }

    // A loss marks all the contestants as gone and settles the affair at once. A win marks only
    // the beaten one, and settles only when it is the fourth. The row's step and the step given to
    // the conversation are set together in each case.
    Row<M_Npc> settleBout(const Row<M_Npc>& foe, bool isWin, QVariantMap& variables) override
    {
        variables["duishou"] = fullName(foe);
        if (!isWin) {
            moveTo(LIUNIAN_STEP(Defeated));
            for (const QString& key : contestantKeys()) {
                if (const Row<M_Npc> master = M_Npc::GetEntity(key))
                    master->f_isescape = true;
            }
            setStep(variables, LIUNIAN_STEP(Defeated));
            settle();
            return foe;
        }
        foe->f_isescape = true;
        QStringList beaten = defeated();
        // A key is counted once, since the length of this list decides the championship.
        if (!beaten.contains(foe->f_name))
            beaten << foe->f_name;
        // After two wins over a and b the field holds ",a,b". defeated() skips empty parts, so the
        // leading comma adds no entry and the count is 2.
        shiJian()->f_strparam2 = "," + beaten.join(',');
        variables["beaten"] = int(beaten.size());
        if (beaten.size() >= contestants) {
            moveTo(LIUNIAN_STEP(Champion));
            setStep(variables, LIUNIAN_STEP(Champion));
            // The result is begun before award(), which appends the line of the title to it.
            GameResult::Begin();
            award("天下第一");
            settle();
        } else {
            moveTo(LIUNIAN_STEP(BoutWon));
            setStep(variables, LIUNIAN_STEP(BoutWon));
        }
        return foe;
    }

    void clearStage() override
    {
        // Works from the keys in the row, so it removes the copies and leaves the masters they
        // were made from.
        for (const QString& key : contestantKeys())
            Delete(M_Npc::GetEntity(key), true);
    }

    Rows<M_Npc> m_masters;
};

const AffairKind<A_HuaShanLunJian> kind(AffairType::华山论剑);

} // namespace
} // namespace liunian
