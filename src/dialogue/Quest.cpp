/*
 * Gives a quest its row under a fresh key and joins its key tables once; the object keeps that key
 * and looks the row up anew each time.
 */
#include "dialogue/Quest.h"

#include "persistence/ID.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian {

Row<M_RenWu> Quest::createRow(QuestType type)
{
    Row<M_RenWu> row = M_RenWu::NewEntity();
    row->f_name = m_renwuID = ID::create();
    row->f_questtype = type;
    return row;
}

void Quest::openStep(QuestDialogueInfo& info, const MenuEntry& step, bool asEntry, const Row<M_Npc>& face)
{
    if (asEntry) {
        offer(info, step);
    } else {
        info.conversation = step.conversation;
        setMissionStep(info.variables, step.step);
    }
    if (face)
        info.tempNpc = face;
}

const Quest::Keys& Quest::table() const
{
    // joinKeys() runs only here, at the first use, and its result is kept for the object's life.
    if (!m_table)
        m_table.emplace(joinKeys());
    return *m_table;
}

const Quest::Keys& Quest::keys() const
{
    static const Keys none;
    return none;
}

} // namespace liunian
