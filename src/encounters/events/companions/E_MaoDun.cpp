// Two teammates fall out, and the hero has to take a side.

#include "encounters/events/DrawnEvent.h"
#include "encounters/events/companions/companions.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// cast finds the weight and the possible parties, and stage draws two of them and fixes who is A
// and who is B. Both answers end in help, which differs only in which of the two gains and which
// loses.
class E_MaoDun : public DrawnEvent {
public:
    E_MaoDun() : DrawnEvent({.conversation = "Event_MaoDun"}) {}

private:
    static constexpr int perTeammate = 20;
    static constexpr int mostWeight = 80;
    static constexpr int stake = 50;

    bool cast() override
    {
        const Rows<M_Npc> fond =
            M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_isteammate && npc.f_qinmidu > 0; });
        // Romance is left out of this count but not of `fond`, so the test for two fond teammates
        // below may be met by one who is held.
        const int free = int(std::ranges::count_if(fond, [](const Row<M_Npc>& npc) { return !isHeldByRomance(*npc); }));
        // With three fond teammates, two of them free, the sum is 40. A single free one gives 20,
        // which the next line turns into 0, and five give 100, cut to 80.
        const int sum = fond.size() >= 2 ? perTeammate * free : 0;
        m_weight = sum <= perTeammate ? 0 : std::min(mostWeight, sum);
        // The parties are drawn from all free teammates, so one with no fondness for the hero can
        // be in the quarrel though it adds no weight.
        m_parties = freeTeammates();
        return m_weight > 0 && m_parties.size() >= 2;
    }

    int weight() const override { return m_weight; }

    void stage() override
    {
        // A copy, from which the first one drawn is removed so that nobody quarrels with
        // themselves. cast has made sure of at least two, so the second draw finds someone.
        Rows<M_Npc> parties = m_parties;
        const Row<M_Npc> first = pick(parties);
        std::erase(parties, first);
        const Row<M_Npc> second = pick(parties);
        // The more chivalrous speaks first; on a tie, the second one drawn.
        const bool isFirstAhead = first->f_xiayi > second->f_xiayi;
        const Row<M_Npc> npc1 = isFirstAhead ? first : second;
        const Row<M_Npc> npc2 = isFirstAhead ? second : first;
        // From here on A is the one who speaks and B the other; help relies on this order.
        m_npc1 = npc1->f_name;
        m_npc2 = npc2->f_name;
        open(npc1, {{"npc1", fullName(npc1)},
                    {"npc2", fullName(npc2)},
                    {"zhujue", fullName(hero())},
                    {"npcname1", m_npc1},
                    {"npcname2", m_npc2}});
    }

    const Keys& keys() const override
    {
        static const Keys table{{"帮助A", &E_MaoDun::helpFirst}, {"帮助B", &E_MaoDun::helpSecond}};
        return table;
    }

    void helpFirst(QuestDialogueInfo& answer) { help(true, answer); }
    void helpSecond(QuestDialogueInfo& answer) { help(false, answer); }

    void help(bool isA, QuestDialogueInfo& answer)
    {
        const Row<M_Npc> helped = M_Npc::GetEntity(isA ? m_npc1 : m_npc2);
        const Row<M_Npc> offended = M_Npc::GetEntity(isA ? m_npc2 : m_npc1);
        Outcome outcome;
        growCloser(*helped, stake);
        outcome.gain(closerLine(helped));
        // The gain stands before this call and the loss after it. Keep them on their own sides,
        // with offerUndo at the end, once the loss has been made and told.
        outcome.losing();
        // The loss stops at zero: an offended teammate at 20 loses 20 and not the full stake.
        growApart(*offended, stake);
        outcome.lost(apartLine(offended));
        answer.variables["npcname"] = offended->f_name;
        outcome.offerUndo(answer);
    }

    int m_weight = 0;
    Rows<M_Npc> m_parties;
    QString m_npc1;
    QString m_npc2;
};

const EventKind<E_MaoDun> kind(Events::矛盾);

} // namespace
} // namespace liunian
