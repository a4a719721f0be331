/*
 * Plays three encounters from a fresh life to their outcome, taking pictures on the way. Each
 * chapter sets the hero's state first, then starts its encounter through the game's own calls, and
 * alternates listening with choosing an answer. Fights are settled by the staging helpers, so the
 * chapter decides who wins.
 */
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/dungeons/GameMiJing.h"
#include "encounters/events/GameEvent.h"
#include "life/hero.h"
#include "shell/districts.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

const TourChapter events("events", [](Tour& tour) {
    beginLife({.age = 25});
    hero()->f_gongli = 6000;
    hero()->f_mingsheng = 60;
    GameAffair::RandomAffair();
    GameEvent::begin(Events::挑战);
    tour.listen();
    tour.shot("event-challenge");
    tour.choose("请赐教");
    fights::lose();
    tour.listen();
    tour.shot("event-defeat");
    tour.choose("来日再会");
    tour.wait(6);
    tour.shot("event-rumours");
});

const TourChapter tower("tower", [](Tour& tour) {
    beginLife({.age = 25});
    hero()->f_vandordaotimes = 3;
    // The assignment works both ways: level 39 becomes cleared and level 40 uncleared, whatever
    // either held before.
    M_VandorDao::ForEachEntity([](M_VandorDao& floor) { floor.f_isclear = floor.f_lv <= 39; });
    GameMiJing::RandomNext();
    GamePage::ShowDiQuByInfo(whereIs(M_Npc::GetEntity(GameMiJing::keeperKey)));
    tour.wait(1);
    tour.listen();
    tour.shot("tower-floors");
    tour.choose("第4");
    tour.listen();
    tour.shot("tower-guards");
    tour.choose("入塔挑战");
    fights::win();
    tour.wait(1);
    tour.shot("tower-reward");
});

const TourChapter duty("sect-duty", [](Tour& tour) {
    beginLife({.age = 25, .rank = DiWei::入室弟子});
    GameQuest::CreateQuest({QuestType::门派_挑战, heroSteward()});
    // Takes the quest just created to be the last row, index 4 of five, so nothing may add another
    // in between.
    const Row<M_RenWu> quest = M_RenWu::GetEntity(M_RenWu::CountEntities() - 1);
    GamePage::ShowDiQuByInfo(whereIs(M_Npc::GetEntity(quest->f_missiontarget)));
    tour.wait(1);
    tour.listen();
    tour.shot("duty-challenger");
    tour.choose("领教高招");
    fights::win();
    tour.listen();
    // Returns to the steward who was given to CreateQuest, as the quest is reported to him and not
    // where the fight was won.
    GamePage::ShowDiQuByInfo(whereIs(heroSteward()));
    tour.wait(1);
    tour.choose("门派任务");
    tour.choose("幸不辱命");
    tour.wait(1);
    tour.shot("duty-reward");
});

} // namespace
} // namespace liunian
