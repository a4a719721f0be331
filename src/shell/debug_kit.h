// What the options panel offers a developer in a life of a developer build, and nowhere else: the battle test kit,
// a full day's action points, the bridges to the platform, and the way into the older telling of the story.
#pragma once

namespace liunian::DebugKit {

// Whether the panel shows them. Every one of them does nothing otherwise.
bool isOffered();

// The hero forgets every art and manual and is given the manuals of one chain; one master joins the party afresh.
inline constexpr const char* chainMaster = "弘渡";
void zhandoutest();
void resetXingdongli();
void testAds();
void testReg();
void testLogin();
// Opens the drill master's yard, where the older telling begins, unless a chapter of it is open already or the hero
// is ten, when the instructor's first morning has the yard.
void olderLine();

} // namespace liunian::DebugKit
