// The store of every table and the reading of the design data. The tables and enums themselves are
// declared in tables/schema/ and generated from there, one header a schema file: a source includes
// "tables/schema/NAME.h" for those it names.
#pragma once

#include "engine/TableStore.h"

namespace liunian {

TableStore& tableStore();

// Fills the tables from the design-data file, which is read only the first time.
Status loadDesignData(TableStore::DesignReading reading = TableStore::DesignReading::AtOnce);
QString designDataPath();

} // namespace liunian
