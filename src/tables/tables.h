// Every table and enum of the game. They are declared in tables/schema/, and generated from there.
#pragma once

#include "engine/TableStore.h"

#ifndef Q_MOC_RUN // moc cannot read enum members in Chinese.
#include "tables/schema.h"
#endif

namespace liunian {

TableStore& tableStore();

// Fills the tables from the design-data file, which is read only the first time.
Status loadDesignData();
QString designDataPath();

} // namespace liunian
