/*
 * Adds one fight to a drawn event: the choice starts it, its return key brings the result back,
 * and the conversation reopens at success or failure.
 */
#include "encounters/events/FightEvent.h"

#include "battle/GameBattle.h"

namespace liunian {
namespace {

// An empty return key is derived from the choice: "挑战" would give "挑战战斗".
QString returnKeyOf(const QString& choice, const QString& returnKey)
{
    return returnKey.isEmpty() ? choice + "战斗" : returnKey;
}

} // namespace

FightEvent::FightEvent(QString conversation, Fight fight)
    : DrawnEvent({.conversation = std::move(conversation), .steps = {{"success", Success}, {"failure", Failure}}}),
      m_fight{fight.choice, returnKeyOf(fight.choice, fight.returnKey)}
{
    enterKey({m_fight.choice, &FightEvent::beginFight});
    enterKey({m_fight.returnKey, &FightEvent::settleFight, SentBy::Game});
}

void FightEvent::startFight(const QString& returnKey)
{
    GameBattle::Event_1v1(foe(), returnKey);
}

std::optional<OfferedFight> FightEvent::offeredFight() const
{
    return OfferedFight{.foes = foes(), .companionPlaces = companionPlaces()};
}

// win() or lose() works on the outcome before the undo is offered from it, and the variables of
// that offer travel into the reopened conversation.
void FightEvent::settleFight(const EventMsg& msg)
{
    const bool isWin = msg.boolParam;
    Outcome outcome = Outcome::ofFight(foe(), isWin);
    if (isWin)
        win(outcome);
    else
        lose(outcome);
    QuestDialogueInfo info;
    outcome.offerUndo(info, undoRule());
    reopen(isWin ? LIUNIAN_STEP(Success) : LIUNIAN_STEP(Failure), info.variables);
}

} // namespace liunian
