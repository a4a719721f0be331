#include "tables/tables.h"

#include "engine/files.h"

namespace liunian {

QString designDataPath()
{
    return sharePath("design.dat");
}

Status loadDesignData()
{
    static bool isLoaded = false;
    if (isLoaded) {
        tableStore().resetToDesign();
        return Status::ok();
    }

    QByteArray bytes;
    if (Status status = readFile(designDataPath(), bytes); !status)
        return status;
    if (const Status status = tableStore().loadDesign(bytes); !status)
        return Status::failure(designDataPath() + ": " + status.message());
    isLoaded = true;
    return Status::ok();
}

} // namespace liunian
