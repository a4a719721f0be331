// A bundle lies by the road, and its owner is not far behind. The hero may keep what is in it, pay the owner off, or
// fight for it.

#include "encounters/cast.h"
#include "encounters/events/FightEvent.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class E_JianBaoFu : public FightEvent {
public:
    E_JianBaoFu() : FightEvent("Event_JianBaoFu", {"抢包袱"}) {}

private:
    // What the bundle may hold, by the hero's standing; a hero must hold at least its most.
    struct Sum {
        int least;
        int most;
    };

    static Sum sumAtStake()
    {
        constexpr std::array sums{Sum{500, 1000}, Sum{1000, 2000}, Sum{2000, 4000}};
        return sums.at(std::min(int(hero()->f_dengji), int(sums.size()) - 1));
    }

    bool cast() override
    {
        m_owners = ordinaryCharacters(relativeToHero(0.75f, 1.25f), isOfAnotherSect);
        return isCrowd(m_owners) && hero()->f_gold >= sumAtStake().most;
    }

    int weight() const override { return 40; }

    void stage() override
    {
        // The owner is a passer-by: not off the map, and nobody's instructor.
        const Row<M_Npc> owner = castStranger(pick(m_owners));
        owner->f_isescape = owner->f_isjiaotou = false;
        m_money = randomInt(sumAtStake().least, sumAtStake().most);
        open(owner, {{"money", moneyText(2 * m_money)}, {"money2", moneyText(m_money)}});
    }

    const Keys& keys() const override
    {
        static const Keys table{{"打开包袱", &E_JianBaoFu::keep}, {"归还银两", &E_JianBaoFu::giveBack}};
        return table;
    }

    void keep()
    {
        hero()->f_gold += m_money;
        Outcome().gain("获得了" + moneyText(m_money));
    }

    void giveBack(QuestDialogueInfo& answer)
    {
        Outcome outcome;
        pay(outcome);
        outcome.offerUndo(answer);
    }

    void lose(Outcome& outcome) override
    {
        pay(outcome);
        outcome.mayInjure();
    }

    void pay(Outcome& outcome) const
    {
        outcome.losing();
        hero()->f_gold -= m_money;
        outcome.lost("失去了" + moneyText(m_money));
    }

    Rows<M_Npc> m_owners;
    int m_money = 0;
};

const EventKind<E_JianBaoFu> kind(Events::捡包袱);

} // namespace
} // namespace liunian
