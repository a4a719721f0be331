// Makes and completes the wishes that friends voice as intimacy grows. A wish whose character, rival or shop goods
// are missing is left as it is, for the checker to report.
#pragma once

#include "tables/schema/names.h"

namespace liunian::QingYuanTest {

// A letter of challenge and a duel for every resident who has no wish yet.
void p2();
void createQingYuan(const M_Npc& npc, int qinmidu);

// The targets: of letters and duels, the rival; of heirlooms, the holder's district; of requests, a gift from the
// shops.
void p3();
void p1();
void p4();

// The rewards of the wishes that have none.
void p5();

} // namespace liunian::QingYuanTest
