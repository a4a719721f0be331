#include "encounters/events/FightEvent.h"

#include "battle/GameBattle.h"

namespace liunian {
namespace {

QString returnKeyOf(const QString& choice, const QString& returnKey)
{
    return returnKey.isEmpty() ? choice + "战斗" : returnKey;
}

} // namespace

FightEvent::FightEvent(QString conversation, Fight fight)
    : DrawnEvent({.conversation = std::move(conversation),
                  .shapeKeys = {fight.choice},
                  .shapeReturns = {returnKeyOf(fight.choice, fight.returnKey)},
                  .steps = {{"success", Success}, {"failure", Failure}}}),
      m_fight{fight.choice, returnKeyOf(fight.choice, fight.returnKey)}
{
}

void FightEvent::startFight(const QString& returnKey)
{
    GameBattle::Event_1v1(foe(), returnKey);
}

std::optional<OfferedFight> FightEvent::offeredFight() const
{
    return OfferedFight{.foes = foes(), .companionPlaces = companionPlaces()};
}

void FightEvent::react(const EventMsg& msg, QuestDialogueInfo& answer)
{
    if (msg.message == m_fight.choice)
        startFight(m_fight.returnKey);
    else if (msg.message == m_fight.returnKey)
        settleFight(msg.boolParam);
    else
        keys().answer(*this, msg.message, msg, answer);
}

void FightEvent::settleFight(bool isWin)
{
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
