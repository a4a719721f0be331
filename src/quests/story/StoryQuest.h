// A quest of the main line. Its term is a countdown: when that has run out, each year's end sends the message kept in
// the row's `missiontarget`, until the quest ends itself. It never lapses and puts nothing into a character's menu.
#pragma once

#include "dialogue/Quest.h"
#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

class StoryQuest : public Quest {
public:
    void Check(const Row<M_Npc>&, QuestDialogueInfo&) override {}
    bool NextYear() override;

    // The step at which a chapter opens when its term has run out.
    static constexpr int firstStep = 1;

protected:
    Row<M_RenWu> createCountdown(const QuestInfo& request, const QString& title, int years);
};

} // namespace liunian
