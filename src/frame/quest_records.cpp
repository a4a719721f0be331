/*
 * Keeps a character's menu as numbered variables, four to a slot, which a conversation can read by
 * name.
 */
#include "frame/quest_records.h"

namespace liunian {

int QuestDialogueInfo::addMenuEntry(const MenuEntry& entry)
{
    for (int slot = 1; slot <= menuSlots; ++slot) {
        // A slot is taken once its key exists, even with an empty text. With 1 and 2 taken, the
        // entry goes to 3.
        if (!variables.contains("mission" + QString::number(slot))) {
            setMenuEntry(slot, entry);
            return slot;
        }
    }
    return 0;
}

void QuestDialogueInfo::setMenuEntry(int slot, const MenuEntry& entry)
{
    // Lets a caller pass on the 0 that addMenuEntry() returns for a full menu.
    if (slot == 0)
        return;
    const QString number = QString::number(slot);
    variables["mission" + number] = entry.text;
    variables["questentrance" + number] = entry.conversation;
    variables[missionStepOf(number)] = entry.step.number();
    variables["mission_param" + number] = entry.param;
}

} // namespace liunian
