// How a fight is likely to go. Power alone misleads: three foes who together rate below the hero still strike three
// times to each of the hero's blows, and the fight is lost the moment the hero falls, however many of the hero's side
// still stand. So before the player walks in, the fight is fought out unseen, a few times over, the hero played as
// under automatic play, and the card tells how often it was won.
#pragma once

#include "battle/ScenesParam.h"
#include "frame/quest_records.h"

#include <QString>
#include <optional>

namespace liunian {

struct TrialOutcome {
    int fought = 0;
    int won = 0;
    // Of the fights lost, those in which someone of the hero's side was still standing when the hero fell.
    int lostWithSideStanding = 0;

    // Whether the hero loses more often than not.
    bool isLikelyLost() const { return won * 2 < fought; }
    // In tenths, as the card says it: 「胜算约三成」.
    QString chanceText() const;
};

// The fight as the battle scene would run it, on the ground that `params.field` names, fought `times` over; each time
// from a seed of its own, so that the same fight always gives the same odds. Nothing of the life changes: its chance,
// its clock and the pending fight stay as they were.
TrialOutcome tryOut(const ScenesParam::BattleParams& params, int times = 10);

// The fight as offered, with the companions whom the window would first pick. None where some foes are made only as
// the fight begins, where nobody is to be fought, or where the player chooses whom to stand by.
std::optional<TrialOutcome> tryOut(const OfferedFight& fight);

// What the card adds to the figures: the odds, and plainly, where the figures call the fight won and it is not, why.
// `foes` and `own` count the two sides; `isCalledWon` is whether the figures call it won.
QString oddsText(const TrialOutcome& trial, int foes, int own, bool isCalledWon);

} // namespace liunian
