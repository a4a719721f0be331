// Fame draws a hired blade. There is no talking to one, and a defeat always leaves a wound.

#include "encounters/cast.h"
#include "encounters/events/FightEvent.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/ShangBing.h"
#include "life/hero.h"

namespace liunian {
namespace {

class E_ShaShou : public FightEvent {
public:
    E_ShaShou() : FightEvent("Event_ShaShou", "杀手") {}

    static int GetPercent()
    {
        if (!isCrowd(assassins()) || !ShangBing::CanAddShangBing())
            return 0;
        return roundToInt(float(hero()->f_mingsheng) * 0.6f) + 15;
    }

    void Init() override { open(castStranger(pick(assassins()))); }

private:
    static Rows<M_Npc> assassins() { return ordinaryCharacters(relativeToHero(0.9f, 1.2f)); }

    void lose(QuestDialogueInfo& info) override
    {
        allowUndo(info);
        ShangBing::AddShangBing();
    }
};

const EventKind<E_ShaShou> kind(Events::杀手);

} // namespace
} // namespace liunian
