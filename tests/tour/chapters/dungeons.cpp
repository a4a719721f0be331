/*
 * Tours the affairs that lead to dungeons and small games: a camp, the depot, a treasure hunt and
 * a race, then the games by themselves. meetAffair opens the four affairs in the same way, and the
 * chapters go on from the choice its talk ends in. Fights are settled through the staging helpers,
 * while the games and pages are worked by taps.
 */
#include "staging/dungeons.h"
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/dungeons/GameFuBen.h"
#include "encounters/dungeons/RoomClass.h"
#include "encounters/minigames/LittleGame.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "screens/encounters/FuBenPage.h"
#include "screens/encounters/LittleGameWindow.h"
#include "shell/GamePage.h"
#include "shell/districts.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/items.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

// Starts an affair of the kind and goes to whoever speaks for it, to hear the first words.
void meetAffair(Tour& tour, AffairType kind, const QString& shot)
{
    // The affair has to begin first, because the place to go to is found through the leader it
    // brings.
    GameAffair::begin(kind);
    GamePage::ShowDiQuByInfo(whereIs(dungeons::campLeader(kind)));
    tour.wait(1);
    tour.listen();
    tour.shot(shot);
}

const TourChapter camp("dungeon", [](Tour& tour) {
    beginLife({.age = 35, .rank = DiWei::掌门, .attributes = 400});
    meetAffair(tour, AffairType::山寨, "camp-talk");
    tour.choose("率众踏平");
    tour.wait(1);
    tour.shot("dungeon-gate");
    tour.tap("fuben.next");
    tour.wait(1);
    tour.shot("dungeon-choices");
    tour.tap("fuben.choice0");
    fights::win();
    tour.wait(1);
    tour.shot("dungeon-after-fight");
    // The map is opened while the dungeon is still running, to show how it looks from outside.
    GamePage::ShowDaDiTu();
    tour.wait(1);
    tour.shot("dungeon-on-the-map");

    // Every camp's picture, behind its log, whichever the draw gave this one.
    for (const char* img : {"fuben01", "fuben02", "fuben03", "fuben04"}) {
        // The picture is changed while the map is showing or before the page is opened again, so
        // that ShowFuBen finds the new one. This needs a running dungeon, as current() is used at
        // once.
        GameFuBen::current()->f_img = img;
        GamePage::ShowFuBen();
        tour.wait(1);
        tour.shot(QString("dungeon-picture-") + img);
        GamePage::ShowDaDiTu();
        tour.wait(0.5);
    }
});

// The depot as its leader's page, room by room to the word with its master and his strongbox.
const TourChapter depot("dungeon-depot", [](Tour& tour) {
    beginLife({.age = 35, .rank = DiWei::掌门, .attributes = 400});
    meetAffair(tour, AffairType::东厂, "depot-talk");
    tour.choose("率众踏平");
    tour.wait(1);
    tour.shot("depot-gate");
    // Each of these pictures is wanted once, at a moment that depends on how the rooms fall, so a
    // flag holds back later matches. A moment that never comes leaves its picture out and does not
    // fail the chapter.
    bool sawLeader = false;
    bool sawHoard = false;
    bool sawGuards = false;
    // The loop ends with the dungeon, or after 400 steps if the run does not finish.
    for (int guard = 0; guard < 400 && GameFuBen::isRunning(); ++guard) {
        // A way into a fight in a guard room, with how strong the guards are beside it.
        const Rows<M_FuBenRecord> choices = choiceEntries();
        // One matching way among those offered is enough. The room is tested for null before its
        // type is read, and a fight room without a strength line does not count, since that line
        // is what the picture is for.
        if (!sawGuards && std::ranges::any_of(choices, [](const Row<M_FuBenRecord>& choice) {
                const Row<M_FuBenDetail> room = M_FuBenDetail::GetEntity(choice->f_detailid);
                return room && room->f_type == RoomType::战斗房 && !FuBenPage::strengthLineOf(*choice).isEmpty();
            })) {
            tour.wait(1);
            tour.shot("depot-guards");
            sawGuards = true;
        }
        const LittleGameWindow* window = findScreen<LittleGameWindow>();
        if (!sawHoard && window && window->kind() == "LittleGame04") {
            tour.wait(3);
            tour.shot("depot-hoard");
            sawHoard = true;
        }
        // Any talk that shows while the leader's row exists is taken for his.
        if (!sawLeader && GameDialogue::isShowing() && M_Npc::GetEntity(QString(depotLeaderKey))) {
            tour.wait(1);
            // Heard out first, so the shot holds the end of his words and the choices.
            tour.listen();
            tour.shot("depot-leader");
            sawLeader = true;
        }
        // Called with what is on offer and picks 为民除害 when the first entry contains it. The list
        // must not be empty, since first() has no answer for that.
        dungeons::step([](const QStringList& offered) {
            return offered.first().contains("为民除害") ? QString("为民除害") : QString();
        });
        tour.wait(0.2);
    }
    tour.wait(1);
    tour.shot("depot-cleared");
});

// A rumour of buried treasure, and what the tiles turn up.
const TourChapter treasure("affair-treasure", [](Tour& tour) {
    beginLife({.age = 38, .attributes = 300});
    hero()->f_gongli = 6000;
    hero()->f_xingdongli = 2;
    // The hero's values are set before this, so that the talk and the search find them.
    meetAffair(tour, AffairType::宝藏, "treasure-rumour");
    tour.choose("仔细搜寻");
    tour.wait(0.5);
    tour.shot("treasure-tiles");
    for (const char* tile : {"tiles.tile1", "tiles.tile5", "tiles.tile7"})
        tour.tap(tile);
    tour.wait(0.5);
    tour.shot("treasure-found");
    tour.tap("tiles.leave");
    tour.wait(1);
    tour.listen();
    tour.shot("treasure-after");
});

// A race on light feet, run by the narrow path and won.
const TourChapter race("affair-race", [](Tour& tour) {
    beginLife({.age = 25, .attributes = 200});
    hero()->f_shenfa = 130;
    hero()->f_xingdongli = 3;
    meetAffair(tour, AffairType::比试轻功, "race-challenge");
    tour.choose("奉陪到底");
    tour.listen();
    tour.shot("race-paths");
    tour.choose("抄小道");
    tour.wait(0.5);
    tour.shot("race-hint");
    tour.tap("minigame.start");
    tour.wait(0.5);
    // Each round's numbers in their order, the first round's picture half way through.
    for (int round = 0; round < 4; ++round) {
        // Asked for again each round, because the window goes when the race is over; a null here
        // ends the loop before its fourth round.
        const LittleGameWindow* window = findScreen<LittleGameWindow>();
        if (!window)
            break;
        // Fixed before the first tap, as the taps change the game's state. With five buttons,
        // number0 to number4 are tapped in that order.
        const auto count = window->game()["buttons"].toList().size();
        for (int number = 0; number < count; ++number) {
            tour.tap("buttons.number" + QString::number(number));
            if (round == 0 && number == 1)
                tour.shot("race-buttons");
        }
    }
    tour.listen();
    tour.shot("race-after");
});

// Opens the games directly with settings of its own, so their pictures do not hang on which rooms
// a dungeon draws. They share one quest to report to.
const TourChapter littleGames("minigames", [](Tour& tour) {
    beginLife({.age = 25});
    const ScenesParam::BattleInfo quest{BattleType::任务, nullptr, "小游戏"};
    LittleGames::openTimingBar("lg1_back1", "避开陷阱", {D1, D2, D3}, quest);
    tour.wait(0.5);
    tour.shot("timing-hint");
    tour.tap("minigame.start");
    tour.wait(0.7);
    tour.shot("timing-bar");
    // The game is left alone to run out its time, so that the next one opens on a clear screen.
    // The same wait follows the other timed games below.
    tour.wait(20);

    LittleGames::openCombinationLock("lg2_back", "触碰开关", {"甲", "乙", "丙", "丁", "戊"}, 4, 0.6f, 18, quest);
    tour.tap("minigame.start");
    tour.wait(0.5);
    tour.shot("combination-lock");
    tour.wait(20);

    LittleGames::openNumberedButtons("lg3_back1", {{4, 9}, {5, 9}}, quest);
    tour.tap("minigame.start");
    tour.wait(0.5);
    // One right tap, so the picture shows a button already dealt with beside those still to come.
    tour.tap("buttons.number0");
    tour.wait(0.3);
    tour.shot("numbered-buttons");
    tour.wait(20);

    // The grounds of the gate, the depot's roofs and the pool, each under its game's hint.
    LittleGames::openNumberedButtons("lg3_back3", {{5, 7}, {5, 7}}, quest);
    tour.tap("minigame.start");
    tour.wait(0.5);
    tour.shot("numbered-gate");
    tour.wait(20);
    LittleGames::openNumberedButtons("lg3_back2", {{5, 7}, {5, 7}}, quest);
    tour.tap("minigame.start");
    tour.wait(0.5);
    tour.shot("numbered-rooftops");
    tour.wait(20);
    LittleGames::openTimingBar("baix_jiantu", "注入真气", {D1, D2, D3}, quest);
    tour.tap("minigame.start");
    tour.wait(0.5);
    tour.shot("timing-pool");
    tour.wait(20);

    Rows<M_XingNang> prizes;
    for (const char* name : {"桂花酿", "生肌膏"}) {
        // A name missing from the item table is passed over, and the tiles are then opened with
        // fewer prizes.
        if (const Row<M_GItem> item = M_GItem::GetEntity(name))
            prizes.push_back(CreateXingNang(item, "FuBen", 1));
    }
    LittleGames::openRewardTiles(4, prizes, {}, quest);
    tour.wait(0.5);
    for (const char* tile : {"tiles.tile0", "tiles.tile4", "tiles.tile8", "tiles.tile2"})
        tour.tap(tile);
    tour.wait(0.5);
    tour.shot("reward-tiles");
    tour.tap("tiles.leave");
    tour.wait(1);
});

} // namespace
} // namespace liunian
