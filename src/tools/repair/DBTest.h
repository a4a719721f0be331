// Checks and repairs of item and character rows, for developers. They log what they find, change only the tables in
// memory, and never save.
#pragma once

#include "engine/Status.h"

namespace liunian::DBTest {

// Gives every item the display name of its template again, and reports those without a template.
void CheckXingNang();

// Reports the items that share a numeric equipment id.
void Test3();

// Gives fresh keys to the items whose keys are not short readable ones, and to all known arts.
void Test4();

// Turns the numeric equipment ids of items and characters into text ids.
void Test5();

// Makes another design-data file the design content, and logs its hero's given name to show which it is.
Status loadDesign(const QString& path);

} // namespace liunian::DBTest
