/*
 * Walks the hero through affairs of the world, from a tea exam and a casino bet to two contests
 * with fights. Each affair is begun by standing, which returns the character to see, and visit
 * then goes to that character's district and talks. The chapters pick choices by their text and
 * take pictures before and after.
 */
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/GameAffair.h"
#include "life/hero.h"
#include "shell/GamePage.h"
#include "shell/districts.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

// Begins the affair before reading its row, so that the target is that of the affair now running.
// The row has to exist, since it is dereferenced at once.
Row<M_Npc> standing(AffairType type)
{
    GameAffair::begin(type);
    const Row<M_ShiJian> row =
        M_ShiJian::FindEntity([=](const M_ShiJian& affair) { return affair.f_affairtype == type; });
    return M_Npc::GetEntity(row->f_missiontarget);
}

// Walks to the district where the character stands, and talks to it there.
void visit(Tour& tour, const Row<M_Npc>& npc)
{
    GamePage::ShowDiQuByInfo(whereIs(npc));
    tour.wait(1);
    GameDialogue::TalkTo(npc);
    tour.wait(1);
    tour.listen();
}

const TourChapter market("market", [](Tour& tour) {
    beginLife({.age = 25});
    // The three affairs are begun before the district is shown, so they already run side by side
    // in the first picture.
    const Row<M_Npc> examiner = standing(AffairType::考茶);
    const Row<M_Npc> merchant = standing(AffairType::行商人);
    const Row<M_Npc> dealer = standing(AffairType::赌场);
    GamePage::ShowDiQuByInfo(whereIs(examiner));
    tour.wait(1);
    tour.shot("market-district");

    visit(tour, examiner);
    tour.shot("market-exam");
    tour.choose("容我想想");
    tour.listen();

    visit(tour, merchant);
    tour.shot("market-merchant");
    tour.choose("买下");
    tour.listen();
    tour.shot("market-purchase");
    tour.wait(3);

    visit(tour, dealer);
    tour.shot("market-casino");
    tour.choose("押大");
    tour.listen();
    tour.shot("market-bet");

    // An alchemist of the world offers her pill in the everyday menu, and plays it where she stands.
    visit(tour, standing(AffairType::试药));
    tour.choose("试药");
    tour.listen();
    tour.shot("market-medicine");
});

const TourChapter milestones("milestones", [](Tour& tour) {
    beginLife({.age = 21});
    hero()->f_xingdongli = 5;
    const Row<M_Npc> host = standing(AffairType::少年大会);
    visit(tour, host);
    tour.shot("milestone-youth-meeting");
    tour.choose("上台");
    // Settles the fight that the choice led to, so that listen can go on with the talk after it.
    fights::win();
    tour.listen();
    tour.shot("milestone-youth-round");

    // The same life is aged from 21 to 28 in place, not begun anew, before the second affair
    // starts.
    hero()->f_old = 28;
    const Row<M_Npc> master = standing(AffairType::华山论剑);
    visit(tour, master);
    tour.shot("milestone-summit");
    tour.choose("请");
    fights::lose();
    tour.listen();
    tour.shot("milestone-summit-defeat");
});

} // namespace
} // namespace liunian
