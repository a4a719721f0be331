// The sect hands out the materials of a basic recipe, and wants one run of it back. The hero picks the pieces to hand
// in, and then reports.
#pragma once

#include "quests/sect/SupplyQuest.h"

namespace liunian {

class QM_ShengChan : public SupplyQuest {
public:
    // Picks the recipe of the next such quest, and returns its entry in the yearly offer; "生产（无）" if there is
    // none.
    static QString getRenWu();

    KindScript script() const override;

private:
    static constexpr int made = 2;

    Assignment assign(QuestDialogueInfo& info) override;
    void hear(const QuestMsg& msg, QuestDialogueInfo& info) override;
    const Keys& keys() const override;
    void chooseProduct();
    void deliverProduct();
    void meetGiver(QuestDialogueInfo& info) override;
    bool handOver() override;
    // The sect has paid for the materials, and so takes back all that the work was worth.
    void lapse() override { forfeit(renwu()->f_rewardvalue); }

    QString shortage() const;
    QString progressNote() const;
};

} // namespace liunian
