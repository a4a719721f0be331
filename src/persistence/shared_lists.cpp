/*
 * Copies the slot, mail and scenario tables from global keys and back. Saving stages whole lists
 * and then commits them; loading overwrites what the tables held.
 */
#include "persistence/shared_lists.h"

#include "persistence/global_keys.h"
#include "persistence/key_file.h"
#include "persistence/records.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/slots.h"

namespace liunian::DB {

void LoadCunDang()
{
    for (const QVariant& record : storedKey(DBKey::CunDangs).toList())
        records::readSlot(record.toList());
}

void SaveCunDang()
{
    stageKey(DBKey::CunDangs, records::allSlots());
    commitKeys();
}

void LoadMail()
{
    // readMail appends, so without this a second load would double the mailbox. Slots need no such
    // step, since readSlot fills rows that exist.
    M_Mail::table().replaceRows({});
    for (const QVariant& record : storedKey(DBKey::GameMail).toList())
        records::readMail(record.toList());
}

void SaveMail()
{
    stageKey(DBKey::GameMail, records::allMails());
    commitKeys();
}

void LoadVDJuBen()
{
    const QStringList unlocked = LoadKeyToList(DBKey::VDMUnlock);
    const QStringList cleared = LoadKeyToList(DBKey::VDMClear);
    for (const auto& scenario : M_VandorJuBen::FindEntities()) {
        // Both flags are assigned for each scenario, so one missing from a list becomes false even
        // if it was true before.
        scenario->f_isunlock = unlocked.contains(scenario->f_name);
        scenario->f_isclear = cleared.contains(scenario->f_name);
    }
}

void SaveVDJuBen()
{
    QStringList unlocked;
    QStringList cleared;
    for (const auto& scenario : M_VandorJuBen::FindEntities()) {
        if (scenario->f_isunlock)
            unlocked.append(scenario->f_name);
        if (scenario->f_isclear)
            cleared.append(scenario->f_name);
    }
    // Both lists are staged first, so that one commit covers them.
    stageKey(DBKey::VDMUnlock, unlocked);
    stageKey(DBKey::VDMClear, cleared);
    commitKeys();
}

} // namespace liunian::DB
