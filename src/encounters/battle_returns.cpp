// The fights that an event, an affair or a secret realm starts come back to it once the battle has given its own share
// of the outcome.

#include "battle/battle_return.h"
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/dungeons/GameMiJing.h"
#include "encounters/events/GameEvent.h"

namespace liunian {
namespace {

// A fight of the year's event, or else of an affair on the map.
const bool isHookedToBattles = [] {
    GameBattle::encounterReturn() = [](const QString& returnMsg, bool isWin) {
        if (GameEvent::HasEvent())
            GameEvent::ReceiveMsg(EventMsg(returnMsg, isWin));
        else
            GameAffair::ReceiveMsg({GameDialogue::Npc(), returnMsg, isWin});
    };
    GameBattle::realmReturn() = [](const QString& returnMsg, bool isWin) {
        GameMiJing::BattleBack(EventMsg(returnMsg, isWin));
    };
    return true;
}();

} // namespace
} // namespace liunian
