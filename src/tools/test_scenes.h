// The smaller developer aids: the power of a few story opponents at every difficulty, known arts that the catalogue
// has lost, and the test scenes that load a fight, play the test conversation or write to the log.
#pragma once

#include <QString>

namespace liunian {

namespace CheckNPC {
// Four lines for each of the characters that the story's first fights are tuned on, in table order.
void Test2();
// A line for each known art that names no art of the catalogue, then "END".
void check();
} // namespace CheckNPC

namespace TestLayer {
// The left and right of the fixed line-up, which stands in for the sides before the run has fought at all.
inline constexpr const char* left = "名士";
inline constexpr const char* right = "霍青木高手";
// Loads the battle scene behind the loading cover, with whatever sides the last fight set up.
void toBattle();
// Whether the fight that has come back was sent from here. Asked once.
bool isBackFromFight();
} // namespace TestLayer

namespace Test2 {
void test();
void test2(const QString& label);
} // namespace Test2

namespace Test3 {
void testLog();
}

} // namespace liunian
