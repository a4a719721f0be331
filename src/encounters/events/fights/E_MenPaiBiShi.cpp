// The steward sets two disciples of the same rank against each other, with sect contribution at stake.

#include "encounters/events/FightEvent.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Pits the hero against a random disciple of the same sect and rank and settles the result in sect
// contribution. cast() must run first, because stage() picks from the rivals it gathers. stage()
// keeps only the rival's name, and foe() looks the row up again by that name.
class E_MenPaiBiShi : public FightEvent {
public:
    E_MenPaiBiShi() : FightEvent("Event_MenPaiBiShi", {"门派比试开始", "门派比试"}) {}

private:
    static int stake()
    {
        // Indexed by rank: rank 2 stakes 40, so a win adds 40 and a defeat takes 20. A rank past
        // the table stakes 0 instead of making at() throw.
        constexpr std::array byRank{10, 24, 40, 60, 90};
        const int rank = int(hero()->f_diwei);
        return rank < int(byRank.size()) ? byRank.at(size_t(rank)) : 0;
    }

    bool cast() override
    {
        // The steward is checked here because stage() opens the conversation with him.
        if (hero()->f_diwei >= DiWei::护法 || hero()->f_menpai == MenPai::江湖 || !isNormalMode() || !heroSteward())
            return false;
        m_rivals = M_Npc::FindEntities([](const M_Npc& npc) {
            return npc.f_menpai == hero()->f_menpai && npc.f_type == JueSeType::普通 &&
                   npc.f_diwei == hero()->f_diwei && !npc.f_area.isEmpty();
        });
        return !m_rivals.empty();
    }

    // Rank 0 gives 60 and rank 2 gives 40, so the event grows rarer as the hero rises.
    int weight() const override { return 60 - 10 * int(hero()->f_diwei); }

    void stage() override
    {
        const Row<M_Npc> rival = pick(m_rivals);
        m_rival = rival->f_name;
        open(heroSteward(), {{"duishou", fullName(rival)}});
    }

    Row<M_Npc> foe() const override { return M_Npc::GetEntity(m_rival); }

    void win(Outcome& outcome) override
    {
        hero()->f_gongxian += stake();
        outcome.gain(QString("门派贡献 +%1").arg(stake()));
    }

    void lose(Outcome& outcome) override
    {
        outcome.losing();
        hero()->f_gongxian -= stake() / 2;
        outcome.lost(QString("门派贡献 -%1").arg(stake() / 2));
    }

    Rows<M_Npc> m_rivals;
    QString m_rival;
};

const EventKind<E_MenPaiBiShi> kind(Events::门派比试);

} // namespace
} // namespace liunian
