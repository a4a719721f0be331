/*
 * Follows one companion's wishes from the first confession to the last duel, within one life.
 * Sparring wins bring the wishes up, and the quest that results names the marker to visit. The
 * helper meet clears the screen and opens the right kind of talk, advance stops partway through it
 * for a picture, and wishOf finds the quest.
 */
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "screens/shell/JiYaoWindow.h"
#include "shell/districts.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

// Any talk or result still up is ended first, so that the new one starts on a clear district page.
// Quest markers of type 任务互动红 start through QuestNPCStart, everyone else through TalkTo.
void meet(Tour& tour, const Row<M_Npc>& npc)
{
    GameDialogue::stop();
    GameResult::End();
    GamePage::ShowDiQuByInfo(whereIs(npc));
    tour.wait(0.5);
    npc->f_type == JueSeType::任务互动红 ? GameDialogue::QuestNPCStart(npc) : GameDialogue::TalkTo(npc);
    tour.wait(0.5);
}

// Taps on through some lines of the conversation.
void advance(Tour& tour, int lines)
{
    tour.wait(0.5);
    for (int line = 0; line < lines; ++line)
        tour.tap("dialogue.advance");
}

// Matches both the quest's type and the one who gave it, as either alone could fit another quest.
// Call it after the wish has been voiced, since the quest is looked up and not created.
Row<M_RenWu> wishOf(const QString& lover)
{
    return M_RenWu::FindEntity(
        [&](const M_RenWu& row) { return row.f_missiontype == MissionType::情缘任务 && row.f_faqijuese == lover; });
}

// 尹开阳 confides his heirloom after a spar, the hero wins it back at its marker, then he fights his duel.
const TourChapter wishes("wishes", [](Tour& tour) {
    beginLife({.age = 30});
    const Row<M_Npc> lover = M_Npc::GetEntity("尹开阳");
    lover->f_isteammate = true;
    lover->f_qinmidu = 100;
    meet(tour, lover);
    tour.choose("切磋");
    tour.choose("请赐教");
    fights::win();
    // Three taps and not listen, so that the picture catches the talk midway; listen then hears
    // the rest.
    advance(tour, 3);
    tour.shot("wish-voiced");
    tour.listen();
    GameDialogue::stop();
    GameWindow::Show<JiYaoWindow>(JiYaoWindow::Quests);
    tour.wait(2);
    tour.shot("wish-journal");
    tour.tap("window.close");
    tour.wait(1);

    const Row<M_Npc> marker = M_Npc::GetEntity(wishOf("尹开阳")->f_missiontarget);
    GameDialogue::stop();
    GamePage::ShowDiQuByInfo(whereIs(marker));
    tour.wait(0.5);
    tour.shot("wish-heirloom-arrival");
    // The arrival is pictured first with whatever talk it brings, then again with the talk
    // stopped.
    GameDialogue::stop();
    tour.wait(0.5);
    tour.shot("wish-marker");
    meet(tour, marker);
    tour.listen();
    tour.shot("wish-heirloom-holder");
    tour.choose("凭本事拿回来");
    fights::win();
    advance(tour, 2);
    tour.shot("wish-heirloom-won");
    tour.listen();

    // The second wish is marked as done by hand, which spares the chapter from playing it.
    M_QingYuan::GetEntity(QString("尹开阳2"))->f_isfinish = true;
    lover->f_qinmidu = 300;
    // The first spar is struck from the record, so that the companion can be challenged again in
    // this life.
    lover->f_hasqiecuo = false;
    hero()->f_xingdongli = 5;
    meet(tour, lover);
    tour.choose("切磋");
    tour.choose("请赐教");
    fights::win();
    tour.listen();
    meet(tour, lover);
    tour.shot("wish-entry");
    tour.choose("的心愿");
    tour.listen();
    tour.shot("wish-duel");
});

} // namespace
} // namespace liunian
