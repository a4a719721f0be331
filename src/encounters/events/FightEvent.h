// An event in which one choice means fighting the speaker. The conversation goes on at step 1 after a win and at step 2
// after a defeat; a class says what each of the two comes to.
#pragma once

#include "encounters/events/DrawnEvent.h"

namespace liunian {

class FightEvent : public DrawnEvent {
protected:
    FightEvent(QString conversation, QString fightChoice)
        : DrawnEvent(std::move(conversation)), _fightChoice(std::move(fightChoice))
    {
    }

    // Single combat, unless the class has another fight in mind.
    virtual void startFight(const QString& returnTag);
    // Both find the result open, with its first line posted.
    virtual void win() {}
    virtual void lose(QuestDialogueInfo& info) = 0;
    // Any other choice.
    virtual void choose(const QString&, QuestDialogueInfo&) {}

private:
    void react(const EventMsg& msg, QuestDialogueInfo& answer) final;
    void settleFight(bool isWin);

    QString _fightChoice;
};

} // namespace liunian
