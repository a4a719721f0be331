// A life in which the hero's sect has handed out a duty: the duty's row, its target and journal, and messages to it.
#pragma once

#include "dialogue/GameQuest.h"
#include "engine/rich_text.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian {

class SectQuestTest : public GameTest {
protected:
    static Row<M_RenWu> quest()
    {
        return M_RenWu::FindEntity([](const M_RenWu& row) { return row.f_missiontype == MissionType::门派任务; });
    }

    static Row<M_Npc> target() { return M_Npc::GetEntity(quest()->f_missiontarget); }
    static QString journal() { return toPlainText(quest()->f_detail); }
    static QuestDialogueInfo send(const QString& message) { return GameQuest::ReceiveMsg(QuestMsg(message)); }
};

} // namespace liunian
