#include "tables/tables.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"

#include "engine/files.h"

namespace liunian {

QString designDataPath()
{
    return sharePath("design.dat");
}

Status loadDesignData(TableStore::DesignReading reading)
{
    static bool isLoaded = false;
    if (isLoaded) {
        tableStore().resetToDesign();
        return Status::ok();
    }

    QByteArray bytes;
    if (Status status = readFile(designDataPath(), bytes); !status)
        return status;
    if (const Status status = tableStore().loadDesign(bytes, reading); !status)
        return Status::failure(designDataPath() + ": " + status.message());
    // The hero and the current game are row 0 of theirs, which the game reads without asking whether it is there.
    tableStore().requireRows({&M_ZhuJue::table(), &M_Option::table()});
    isLoaded = true;
    return Status::ok();
}

} // namespace liunian
