// Leading a sect. Its three strengths pay the leader and its members each year; a yearly policy makes them grow, up to
// the cap of the sect's level.
#pragma once

#include "frame/quest_records.h"
#include "tables/schema/names.h"

// The sect levels that unlock something, and the highest.
namespace liunian::SectLevel {
inline constexpr int engraving = 2;
inline constexpr int seclusion = 4;
inline constexpr int top = 5;
} // namespace liunian::SectLevel

namespace liunian::ZhuJue {

// Works out this year's benefits, perhaps with a sudden turn of fortune, and lets the leader pick a policy.
void holdPolicyMeeting();
// Gives the variables that the meeting goes on with.
QuestDialogueInfo SelectFangZhen(FangZhen fangZhen);
// Pays out the policy at the year's end, and has the steward report.
void showMenPaiChengGuo();

// The sect's panel, as conversation text.
QString GetMenPaiInfo();

} // namespace liunian::ZhuJue
