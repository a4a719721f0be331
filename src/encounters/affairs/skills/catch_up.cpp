/*
 * Keeps one number per kind of help in a shared stored map. Asking whether help is due changes
 * nothing, so the caller counts it once given.
 */
#include "encounters/affairs/skills/catch_up.h"

#include "engine/random.h"
#include "persistence/DB.h"
#include "tables/schema/slots.h"

namespace liunian {

int CatchUp::given() const
{
    return DB::LoadKeyToDictionary(DBKey::AffiarCheat).value(m_kind);
}

bool CatchUp::isDue() const
{
    return given() < 1 || randomInt(0, 100) > 50;
}

void CatchUp::count() const
{
    IntMap counts = DB::LoadKeyToDictionary(DBKey::AffiarCheat);
    // The whole map is written back, which preserves the other kinds' numbers.
    counts[m_kind] = counts.value(m_kind) + 1;
    DB::SaveKey(DBKey::AffiarCheat, counts);
}

} // namespace liunian
