// A monk calls on a hero of ill repute to mend their ways, with words first and then with his staff.

#include "encounters/cast.h"
#include "encounters/events/FightEvent.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/ShangBing.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class E_QuanJie : public FightEvent {
public:
    E_QuanJie() : FightEvent("Event_QuanJie", {"不听劝"}) {}

private:
    static constexpr int freeRepentance = 50;
    static constexpr int forcedRepentance = 30;
    static constexpr int defiance = 15;
    static constexpr int lowestChivalry = -100;

    // A hero of ill repute outside the temple, and a monk of about the hero's strength to plead with them.
    bool cast() override
    {
        if (hero()->f_menpai == MenPai::少林寺 || hero()->f_xiayi >= 0 || !ShangBing::CanAddShangBing())
            return false;
        m_monks = ordinaryCharacters(relativeToHero(0.75f, 1.25f), [](const M_Npc& npc) {
            return npc.f_menpai == MenPai::少林寺 || npc.f_name == "心灯大师" || npc.f_name == "枯树大师";
        });
        return !m_monks.empty();
    }

    int weight() const override { return -hero()->f_xiayi; }
    void stage() override { open(pick(m_monks)); }

    const Keys& keys() const override
    {
        static const Keys table{{"听劝", &E_QuanJie::repent}};
        return table;
    }

    void repent()
    {
        hero()->f_xiayi += freeRepentance;
        GameResult::Post(QString("侠义值 +%1").arg(freeRepentance), ResultType::GOOD);
    }

    void win(Outcome& outcome) override
    {
        const int fall = std::min(defiance, hero()->f_xiayi - lowestChivalry);
        hero()->f_xiayi -= fall;
        outcome.note(QString("侠义值 -%1").arg(fall), ResultType::BAD);
    }

    // To a hero who has refused it, chivalry is a loss like any other.
    void lose(Outcome& outcome) override
    {
        outcome.losing();
        hero()->f_xiayi += forcedRepentance;
        outcome.lost(QString("侠义值 +%1").arg(forcedRepentance));
        outcome.injure();
    }

    Rows<M_Npc> m_monks;
};

const EventKind<E_QuanJie> kind(Events::劝诫);

} // namespace
} // namespace liunian
