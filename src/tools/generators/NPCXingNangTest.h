// Generates the characters' belongings: the ready-made gear that built characters share, a spare weapon and some pills.
// Rows get keys made from their content, so a second run changes nothing it should not and a bake is repeatable.
#pragma once

#include <QStringList>

namespace liunian::NPCXingNangTest {

// The drawing keys that have ready-made gear: four for each weapon kind, and four for armour.
const QStringList& readyMadeDrawings();

// One shared piece for each grade of each of those drawings, keyed drawing + grade, with the mean of every range.
// Characters cannot be built before it has run.
void p3();

// Names a spare weapon for each ordinary character on the map, of the grade that its attributes call for.
void p1();

// Gives each ordinary character on the map a few of the pills that shops sell, in place of those of an earlier run.
void p2();

} // namespace liunian::NPCXingNangTest
