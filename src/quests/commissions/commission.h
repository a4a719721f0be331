// What the three agencies' commissions share: a difficulty chosen from the agency's list, a made opponent of that
// strength, pay that the year's rumours raise or lower, a prize of fine goods, and a term that runs out at the year's
// end. The escort, the arrest and the assassination add their steps.
#pragma once

#include "life/power_windows.h"
#include "quests/StepQuest.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/names.h"
#include "tables/schema/quests.h"

namespace liunian {

// An agency and the commission it hands out.
struct Agency {
    QuestType commission{};
    MenPai house{};
    const char* conversation;
    const char* title;         // Of the quest log's entry.
    AffairType payRumour{};    // The year's rumour that raises or lowers the pay.
    MuBiaoType goal{};         // The ladder of goals that a completed commission climbs.
    int M_JiGou::*completed{}; // The count of commissions completed for the house.
    DiDian shunned{};          // The place in which the commission's hidden character never stands.
};

// The difficulties run from 0 to 4; anything else leaves every figure at nothing.
namespace commission_tables {
int basePay(int difficulty);
PowerWindow banditPower(int difficulty);
PowerWindow targetPower(int difficulty);
ItemRare bribeGrade(int difficulty);
ItemRare prizeGrade(int difficulty);
} // namespace commission_tables

// The base pay raised or lowered by the year's rumour of the house, if there is one.
int payFor(const Agency& agency, int difficulty);

// Who speaks at a commission's steps.
enum class Role { Giver = 0, Opponent = 1, Recipient = 2 };

class Commission : public StepQuest {
public:
    // The step of the agency's conversation at which its head talks and offers the house's commissions.
    static constexpr int talk = 0;

    Commission(const Agency& agency, QuestPlot plot) : StepQuest(std::move(plot)), m_agency(agency) {}

    void Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) override;
    // The term is a year: the commission ends at the year's end, whatever its step, and is not reported unfinished.
    bool NextYear() override;

protected:
    const Agency& agency() const { return m_agency; }
    int difficulty() const { return renwu()->f_intparam2; }

    // The row with the parts that every commission writes.
    Row<M_RenWu> createCommission(const QuestInfo& request);
    // A made character of the difficulty's strength, who speaks only as the commission says.
    Row<M_Npc> makeOpponent(PowerWindow window) const;

    // Whom the character talked to is at the present step, if anyone.
    virtual std::optional<Role> roleOf(const M_Npc& npc) const = 0;
    virtual void describeRole(Role, QuestDialogueInfo&) const {}

    // One or two pieces of fine goods of the difficulty's grade, announced.
    void givePrize() const;
    // The house counts the commission, and so do the hero's goals.
    void countCompleted() const;
    // The quest closes, and the conversation no longer sees a step: it is back at `talk`.
    void close(QuestDialogueInfo& info);

private:
    const Agency& m_agency;
};

} // namespace liunian
