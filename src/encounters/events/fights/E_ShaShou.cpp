// Fame draws a hired blade. There is no talking to one, and a defeat always leaves a wound.

#include "encounters/cast.h"
#include "encounters/events/FightEvent.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/ShangBing.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class E_ShaShou : public FightEvent {
public:
    E_ShaShou() : FightEvent("Event_ShaShou", {"杀手"}) {}

private:
    bool cast() override
    {
        m_assassins = ordinaryCharacters(relativeToHero(0.9f, 1.2f));
        return isCrowd(m_assassins) && ShangBing::CanAddShangBing();
    }

    int weight() const override { return roundToInt(float(hero()->f_mingsheng) * 0.6f) + 15; }
    void stage() override { open(castStranger(pick(m_assassins))); }

    void lose(Outcome& outcome) override { outcome.injure(); }

    Rows<M_Npc> m_assassins;
};

const EventKind<E_ShaShou> kind(Events::杀手);

} // namespace
} // namespace liunian
