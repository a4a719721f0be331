// The course of the main story: a training goal at ten, then five chapters on a righteous or an evil branch. The last
// conversation of each calls ZX, which ends it and announces the next.
#pragma once

#include "engine/Steps.h"
#include "tables/schema/names.h"

namespace liunian {

enum class Branch { Righteous, Evil };

// The two steps of the instructor's conversation at ten: the first morning, and the goal set after the lesson.
constexpr int prologueMorning = 0;
constexpr int prologueGoal = 1;
// The same, as the prologue's quest sets them, for those who open the conversation.
ConversationStep firstMorning();
ConversationStep goalSet();

// The power that a chapter advises at the life's difficulty. Chapter 0 is the training goal.
int recommendedPower(int chapter);

QuestType chapterType(Branch branch, int chapter);
// What all of a chapter's messages begin with: "主线正03".
QString messagePrefix(Branch branch, int chapter);

// The scripts' ZX. For a preset hero it steps through that hero's own chain instead.
void CreateZhuXianQuest(int index);

} // namespace liunian
