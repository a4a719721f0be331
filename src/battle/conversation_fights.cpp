/*
 * Links conversation and combat in both directions. A handler table ends the talk and starts the
 * matching fight with its partner, and the return functions open a conversation that carries the
 * result as `iswin`.
 */
#include "battle/conversation_fights.h"

#include "battle/GameBattle.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/effort.h"
#include "dialogue/gifts.h"
#include "dialogue/introduction.h"
#include "engine/handlers.h"
#include "life/hero.h"
#include "tables/schema/characters.h"

namespace liunian {
namespace {

using namespace GameDialogue;

template <void (*beginFight)(const Row<M_Npc>&)>
void leaveFor()
{
    // Npc() is read only after stop(), so stop() must leave the conversation partner in place.
    stop();
    beginFight(Npc());
}

// Each entry instantiates the template with a different fight, so the handlers need no arguments.
const Handlers handlers{
    {"QieCuo", leaveFor<GameBattle::QieCuo>},
    {"XiJi", leaveFor<GameBattle::XiJi>},
    {"YeGuai", leaveFor<GameBattle::YeGuai>},
};

} // namespace

void GameDialogue::QieCuoBack(bool isWin, const Row<M_Npc>& npc)
{
    playOutcome(isWin);
    stop();
    SetNPC(npc);
    checkQingYuan();
    setNPCInfo(npc);
    StartConversation(npc, {"QieCuo", {{"iswin", isWin}}});
}

void GameDialogue::XiJiBack(bool isWin, const Row<M_Npc>& npc)
{
    setNPCInfo(npc);
    StartConversation(npc, {"XiJi", {{"iswin", isWin}}});
}

void GameDialogue::YeGuaiBack(bool isWin, const Row<M_Npc>& npc)
{
    StartConversation(npc, {"YeGuaiBack", {{"iswin", isWin}}});
}

} // namespace liunian
