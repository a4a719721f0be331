// What a level makes of a character: attributes, life skills, the gear it deserves and the arts it knows.
// Shared by characters built for a fight and by teammates who rise over the years.
#pragma once

#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/names.h"

namespace liunian {

struct GrowthRates {
    float lvli;
    float gengu;
    float tipo;
    float shenfa;
};

// The rates of a character, or those that a marrow-washing record puts in their place.
template <class Source>
GrowthRates growthRatesOf(const Source& source)
{
    return {source.f_lvli_up, source.f_gengu_up, source.f_tipo_up, source.f_shenfa_up};
}

// Sets the level, and the attributes and life skills that follow from it.
void setLevel(M_Npc& npc, int lv, const GrowthRates& rates);

// The mean of the four attributes, without bonuses.
int attributeAverage(const M_Npc& npc);
ItemRare gearGradeFor(int attributeAverage);
// The grade of the gear that a resident owns. Unlike a built character's, it goes by the unrounded mean.
ItemRare deservedGearGrade(const M_Npc& npc);
// The recipe that makes the piece of a blueprint in that grade, or none.
Row<M_PeiFang> deservedRecipe(const M_Npc& npc, const QString& blueprint);

// Which arts of its school a character takes after its first weapon art and inner art.
enum class ArtPreference {
    MostUseful, // those it can already use, its own weapon's first, then inner arts
    Humblest,   // the lowest grades, whatever their kind
};

// What becomes of the first weapon art and inner art when the attributes reach no level of them.
enum class Foundation {
    AtLevelZero, // known all the same, at level 0
    Unlearnt,    // left out like any other: a teammate's lesson teaches nothing that it cannot yet hold
};

// Replaces a character's arts by those its attributes allow, and sets its cultivation and masteries from them.
// Gives the cultivation that they add up to, before its cap.
int rebuildArts(M_Npc& npc, ArtPreference preference, Foundation foundation = Foundation::AtLevelZero);

} // namespace liunian
