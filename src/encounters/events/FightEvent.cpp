#include "encounters/events/FightEvent.h"

#include "battle/GameBattle.h"
#include "encounters/stakes.h"

namespace liunian {

void FightEvent::startFight(const QString& returnTag)
{
    GameBattle::Event_1v1(speaker(), returnTag);
}

void FightEvent::react(const EventMsg& msg, QuestDialogueInfo& answer)
{
    const QString returnTag = _fightChoice + "战斗";
    if (msg.message == _fightChoice)
        startFight(returnTag);
    else if (msg.message == returnTag)
        settleFight(msg.boolParam);
    else
        choose(msg.message, answer);
}

void FightEvent::settleFight(bool isWin)
{
    announceFight(speaker(), isWin);
    QuestDialogueInfo info;
    if (isWin)
        win();
    else
        lose(info);
    reopen(isWin ? Success : Failure, info.variables);
}

} // namespace liunian
