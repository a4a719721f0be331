// The lesson in fighting at nineteen: a visiting swordsman shows how it is done, then lends his servant for practice.
// It is never drawn; the year brings it by itself.
#pragma once

#include "encounters/events/EventClass.h"

namespace liunian {

class E_ZhanDouTutor : public EventClass {
public:
    void Init() override;
    QuestDialogueInfo ReceiveMsg(const EventMsg& msg) override;
};

} // namespace liunian
