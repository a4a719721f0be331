// The martial tournament of every fifth year: its calendar, its host, and the steps that lead from bout to bout.
#pragma once

#include "engine/Row.h"
#include "life/tournament_calendar.h"
#include "tables/schema/names.h"

namespace liunian::WuLinDaHui {

inline const QString hostKey = QStringLiteral("大会主持");
// The step of the tournament's entry in the chronicle once this year's tournament is over, until the year turns.
inline constexpr int heldThisYear = 1;

// The yearly check: posts the host, and enters the tournament in the chronicle once the hero's rank allows.
void CheckMission();
// The host's conversation.
void TalkStart(const Row<M_Npc>& npc);

// Draws the entrants and shows the first round. The windows' buttons lead on from there to the reward.
void Start();

} // namespace liunian::WuLinDaHui
