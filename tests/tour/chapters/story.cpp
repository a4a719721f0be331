/*
 * Plays scripted conversations through in the real window: two chapters of the story and the trial
 * for a sect's leadership. Each chapter stages a life first, then goes back and forth between
 * hearing the talk out, choosing an answer by its words and settling the fight that the answer
 * leads to. The pictures are taken between these steps, so the order of the calls is the order of
 * the script.
 */
#include "staging/story.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "screens/shell/JiYaoWindow.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

const TourChapter firstChapter("story-first", [](Tour& tour) {
    story::beginAtChapter(MenPai::少林寺, 1);
    tour.wait(2);
    tour.shot("story-opening");
    tour.listen();
    tour.shot("story-stranger");
    tour.choose("替他付了");
    tour.listen();
    tour.shot("story-deadly-fight");
    tour.choose("左边那个归我");
    tour.wait(3);
    tour.shot("story-ruffians");
    fights::win();
    tour.listen();
    tour.shot("story-challenge");
});

const TourChapter lastChapter("story-last", [](Tour& tour) {
    story::beginAtChapter(MenPai::日月神教, 5);
    // The story's points are set by hand, as this life starts at chapter 5 without having played
    // the earlier ones.
    hero()->f_zhuxian_point = 6;
    tour.wait(2);
    tour.tap("dialogue.advance");
    tour.shot("story-midwinter");
    tour.choose("来吧");
    fights::win();
    tour.listen();
    tour.shot("story-endings");
    tour.choose("碎玉");
    tour.listen();
    tour.shot("story-epilogue");
});

const TourChapter leaderTrial("leader-trial", [](Tour& tour) {
    beginLife({.age = 45, .rank = DiWei::护法});
    GameQuest::CreateQuest({QuestType::掌门试炼});
    // The quest just created is taken to be the last row: with three quests in the table, the key
    // is 2. Nothing may create another quest between these two lines.
    const Row<M_RenWu> trial = M_RenWu::GetEntity(M_RenWu::CountEntities() - 1);
    GameDialogue::TalkTo(M_Npc::GetEntity(trial->f_missiontarget));
    tour.choose("掌门试炼");
    tour.listen();
    tour.shot("trial-doubter");
    tour.choose("请赐教");
    fights::win();
    tour.listen();
    GameQuest::CreateQuest({QuestType::主线_正04});
    GameWindow::Show<JiYaoWindow>(JiYaoWindow::Quests);
    tour.wait(6);
    tour.shot("trial-journal");
});

} // namespace
} // namespace liunian
