// Shortcuts through the main story, for tests and for the tour.
#pragma once

#include "tables/schema/quests.h"
#include "tables/schema/sects.h"

namespace liunian::story {

// The row of the chapter that is announced or running, or none.
Row<M_RenWu> chapter();

// Lets the years pass quietly until that chapter is due, and starts it as the year's end does.
void awaitChapter();

// Begins a life in the sect, at the first line of a chapter.
void beginAtChapter(MenPai sect, int number);

} // namespace liunian::story
