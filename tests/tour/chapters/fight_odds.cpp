// What a player is told before and during a fight that is harder than its figures: the odds on the card, the story's
// fights offered on the card of whoever asks, the skip that waits for its answer, and an aim that reaches nobody.

#include "battle/BattleLayer.h"
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/GameAffair.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "screens/battle/BattleScene.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/sparring.h"
#include "staging/story.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

BattleScene& scene()
{
    return *findScreen<BattleScene>();
}

const TourChapter storyCards("fight-odds-story", [](Tour& tour) {
    // The wicked first chapter: the road's two pursuers, whom the hero meets alone.
    story::beginAtChapter(MenPai::日月神教, 1);
    tour.wait(2);
    tour.listen();
    tour.choose("五五");
    tour.listen();
    tour.shot("odds-story-first-fight");
    tour.choose("那就看谁的话算数");
    fights::win();
    tour.listen();
    tour.shot("odds-story-pursuers");
    tour.choose("我的东西");
    fights::lose();
    tour.wait(1);
    tour.shot("odds-story-after-loss");
});

const TourChapter valley("fight-odds-valley", [](Tour& tour) {
    // 乔云龙 at the valley, as his scenario brings him there at 24.
    beginLife({.age = 24, .sect = MenPai::丐帮, .attributes = 900});
    option()->f_zhujue = GameZhuJue::乔云龙;
    hero()->f_zhuxian_point = 0;
    if (!GameAffair::begin(AffairType::乔云龙1))
        throw Tour::Lost{"the valley does not come"};
    tour.meet("汪剑髯");
    tour.listen();
    tour.choose("迎上去");
    tour.listen();
    tour.shot("odds-valley-card");
});

const TourChapter skipAndRest("fight-odds-skip", [](Tour& tour) {
    beginLife();
    option()->f_battle_hints = true;
    DB::SaveKey(DBKey::HandBattle, false);
    enterFight(matchOf(fightersOfPower(1500, 6), 3));
    tour.wait(2.5);
    tour.tap("battle.skip");
    tour.shot("odds-skip-asked");
    tour.wait(3);
    tour.shot("odds-skip-asked-later");
    tour.tap("battle.keepFighting");

    // By hand: an aim that covers nobody, released.
    DB::SaveKey(DBKey::HandBattle, true);
    scene().fight().finish(true);
    tour.wait(0.5);
    enterFight(matchOf(fightersOfPower(1500, 2), 1));
    while (!scene().fight().isChoosing())
        Clock::step();
    tour.wait(1.3);
    tour.tap("battle.move0");
    const QPointF hero = tour.centreOf("battle.hero");
    tour.press(hero + QPointF(300, 0));
    tour.moveTo(hero + QPointF(320, 60));
    tour.shot("odds-rest-aiming");
    tour.release(hero + QPointF(320, 60));
    tour.wait(0.45);
    tour.shot("odds-rest-told");

    // The hero falls beside a companion who still stands.
    scene().fight().finish(true);
    tour.wait(0.5);
    enterFight(matchOf(fightersOfPower(1500, 3), 2));
    tour.wait(1);
    scene().fight().hero().hp = 0;
    scene().fight().hero().isDead = true;
    scene().fight().finish(false);
    tour.wait(1);
    tour.shot("odds-fall-result");
});

} // namespace
} // namespace liunian
