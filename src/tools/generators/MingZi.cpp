/*
 * Splits each authored full name into surname and given name, and adds to the pools those not yet
 * there.
 */
#include "tools/generators/MingZi.h"

#include "tables/schema/character_templates.h"

namespace liunian::MingZi {

void fillNamePools()
{
    for (const auto& full : M_MingZi::FindEntities()) {
        if (!M_Xing::GetEntity(full->f_xing))
            M_Xing::NewEntity()->f_name = full->f_xing;

        // Sex counts too: a name borne by both needs two rows.
        const auto isKnown = [&](const M_Ming& given) {
            return given.f_sex == full->f_sex && given.f_name == full->f_ming;
        };
        if (!M_Ming::FindEntity(isKnown)) {
            const auto given = M_Ming::NewEntity();
            given->f_name = full->f_ming;
            given->f_sex = full->f_sex;
        }
    }
}

} // namespace liunian::MingZi
