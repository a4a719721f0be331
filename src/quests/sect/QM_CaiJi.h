// The sect's storehouse has run out of a material, and the hero is to bring in a number of units, gathered or bought.
#pragma once

#include "quests/sect/SupplyQuest.h"

namespace liunian {

class QM_CaiJi : public SupplyQuest {
public:
    // Picks the material of the next such quest, and returns its entry in the yearly offer; empty if there is none.
    static QString getRenWu();

private:
    Assignment assign(QuestDialogueInfo& info) override;
    void hear(const QuestMsg& msg, QuestDialogueInfo& info) override;
    void meetGiver(QuestDialogueInfo& info) override;
    bool handOver() override;

    // The giver's request, emphasised for speech or for the journal.
    QString request(QString (*emphasised)(const QString&)) const;
    QString progressNote() const;
};

} // namespace liunian
