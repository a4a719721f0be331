/*
 * Selects villains by passing a strength range and a filter to ordinaryCharacters(); chivalry of
 * exactly -30 does not qualify.
 */
#include "encounters/events/fights/villains.h"

#include "encounters/cast.h"
#include "tables/schema/characters.h"

namespace liunian {

Rows<M_Npc> villains()
{
    return ordinaryCharacters(relativeToHero(0.7f, 1.5f), [](const M_Npc& npc) {
        return isOfAnotherSect(npc) && npc.f_xiayi < -30 && npc.f_qinmidu < 1;
    });
}

} // namespace liunian
