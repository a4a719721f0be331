/*
 * Begins affairs by their type, opens the district of the character concerned and plays the talk
 * and the fight to a set outcome. Most steps lean on the affair's own row, which names its
 * character, so a chapter needs no key of its own. Each chapter stages a fresh life and gives the
 * hero any power or rank before the affair begins.
 */
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/GameAffair.h"
#include "life/hero.h"
#include "shell/districts.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

// Goes from the type to the affair's row and from its f_missiontarget to the character. The row is
// used unchecked, so the type must have one in the table.
Row<M_Npc> affairCharacter(AffairType type)
{
    const Row<M_ShiJian> affair = M_ShiJian::FindEntity([&](const M_ShiJian& row) { return row.f_affairtype == type; });
    return M_Npc::GetEntity(affair->f_missiontarget);
}

// The affair is begun before the character's place is looked up, so the page opens where the
// character stands once the affair is under way. Returns with the opening talk heard, ready for a
// choice.
void visitAffair(Tour& tour, AffairType type)
{
    GameAffair::begin(type);
    GamePage::ShowDiQuByInfo(whereIs(affairCharacter(type)));
    tour.wait(1);
    tour.listen();
}

const TourChapter quarrel("affair-quarrel", [](Tour& tour) {
    beginLife({.age = 30});
    // All three power fields get the same 6000, so none of them is left at the value of the staged
    // life.
    hero()->f_gongli = hero()->f_gongli1 = hero()->f_gongli2 = 6000;
    visitAffair(tour, AffairType::帮手);
    tour.shot("affair-quarrel");
    tour.choose("讨回");
    fights::win();
    tour.listen();
    tour.shot("affair-quarrel-won");
});

// The other two choices of sides: each way's fight on a line of its own, the escort's robbers as the two they are.
const TourChapter sides("affair-sides", [](Tour& tour) {
    beginLife({.age = 30});
    hero()->f_gongli = hero()->f_gongli1 = hero()->f_gongli2 = 6000;
    visitAffair(tour, AffairType::正邪);
    tour.shot("affair-sides-clash");
    // The second affair is begun in the same life, so the talk of the first has to be left before
    // it.
    talk::leave();
    visitAffair(tour, AffairType::劫镖1);
    tour.shot("affair-sides-escort");
});

// Follows a friendly match from the menu to a defeat. It does not use visitAffair, as the menu may
// or may not have come up by itself on arrival.
const TourChapter sparring("affair-sparring", [](Tour& tour) {
    beginLife({.age = 30});
    hero()->f_gongli = hero()->f_gongli1 = hero()->f_gongli2 = 6000;
    GameAffair::begin(AffairType::切磋);
    GamePage::ShowDiQuByInfo(whereIs(affairCharacter(AffairType::切磋)));
    tour.wait(1);
    tour.listen();
    // If the menu is not yet in view, the character is tapped by full name, family name first, to
    // open the talk. If it is, that tap is skipped.
    if (!tour.sees("以武会友"))
        tour.tap(affairCharacter(AffairType::切磋)->f_xing + affairCharacter(AffairType::切磋)->f_ming);
    tour.listen();
    tour.shot("affair-sparring-menu");
    tour.choose("以武会友");
    tour.listen();
    tour.shot("affair-sparring");
    tour.choose("请赐教");
    fights::lose();
    tour.listen();
    tour.shot("affair-sparring-lost");
});

// The cliff among the district's people, and what it says before the jump.
const TourChapter cliff("affair-cliff", [](Tour& tour) {
    beginLife({.age = 30});
    GameAffair::begin(AffairType::跳崖);
    const Row<M_Npc> cliff = affairCharacter(AffairType::跳崖);
    const Row<M_Area> area = M_Area::GetEntity(cliff->f_area);
    // The place is put together from the cliff's own area row, without whereIs.
    GamePage::ShowDiQuByInfo({area->f_didian, area, {}});
    tour.wait(1);
    tour.listen();
    tour.shot("affair-cliff");
    tour.choose("还是算了");
    tour.listen();
    tour.wait(1);
    tour.shot("affair-cliff-district");
});

// A fight against three: the card tells the side as a whole, and the companion window tells it again.
const TourChapter guards("affair-guards", [](Tour& tour) {
    beginLife({.age = 30});
    hero()->f_gongli = hero()->f_gongli1 = hero()->f_gongli2 = 6000;
    visitAffair(tour, AffairType::土豪);
    tour.shot("affair-guards");
    tour.choose("十条命");
    tour.wait(1);
    tour.shot("affair-guards-companions");
    // The picture of the companions is taken before this, while the fight is still undecided.
    fights::lose();
    tour.listen();
});

// The hero is staged as 掌门 here, unlike in the other affairs, and loses in spite of the 6000
// power.
const TourChapter invasion("affair-invasion", [](Tour& tour) {
    beginLife({.age = 40, .rank = DiWei::掌门});
    hero()->f_gongli = hero()->f_gongli1 = hero()->f_gongli2 = 6000;
    visitAffair(tour, AffairType::关外国师);
    tour.shot("affair-invasion");
    tour.choose("迎敌");
    fights::lose();
    tour.listen();
    tour.shot("affair-invasion-lost");
});

} // namespace
} // namespace liunian
