// The meridians: acupoints that are opened between lives with 真元, the points that lives earn, and that strengthen
// every later hero. The points and the opened names live in global keys; `f_ischongxue` only mirrors them.
#pragma once

#include "tables/schema/hero.h"
#include "tables/schema/progression.h"

namespace liunian {

// The hardest difficulty that may be played, by its number; one more than 噩梦 once that has been cleared.
int unlockedDifficulty();

namespace Meridians {

// What an acupoint can give.
struct Gift {
    const char* label;
    int M_JingMai::*amount;
    int M_ZhuJue::*raises;
    bool isAttribute;
};

const std::vector<Gift>& gifts();

int points();
void addPoints(int amount);

// Brings the table in line with the global key. All that follows reads the table.
void load();

// In the order of their line.
Rows<M_JingMai> acupointsOf(JingMai meridian);
bool isComplete(JingMai meridian);
// A meridian needs the one before it complete, and the last two a cleared difficulty as well.
bool isUnlocked(JingMai meridian);
QString lockHint(JingMai meridian);
// The last meridian that is unlocked.
JingMai current();

bool areParentsOpen(const M_JingMai& acupoint);
bool canOpen(const M_JingMai& acupoint);
bool canOpenAny();
// Pays for an acupoint that can be opened.
void open(M_JingMai& acupoint);

// Over all opened acupoints.
int totalOf(const Gift& gift);
// A preset hero gets only a share of the attributes, and the other gifts in full.
void bestow(M_ZhuJue& zhuJue, float attributeShare = 1);

} // namespace Meridians
} // namespace liunian
