#include "dialogue/GameDialogue.h"
#include "shell/DeveloperDoor.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/story.h"
#include "tables/schema/sects.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

// In a developer build the options panel opens the drill master's yard, and the older telling runs from there.
const TourChapter olderLine("older-line", [](Tour& tour) {
    DeveloperDoor::unlock();
    beginLife({.age = 11, .sect = MenPai::华山派});
    tour.tap("设置");
    tour.shot("developer-options");
    tour.tap("旧主线");
    tour.wait(1);
    tour.tap("dialogue.advance");
    tour.shot("older-yard");
    tour.listen();

    story::awaitChapter();
    tour.wait(1);
    tour.shot("older-summons");
    tour.choose("这就下山");
    tour.listen();
    tour.shot("older-ambush");
    tour.choose("与郭教头并肩");
    fights::win();
    tour.listen();
    tour.choose("进会场");
    tour.listen();
    tour.shot("older-first-bout");
    tour.choose("前程我自己挣");
    fights::win();
    tour.listen();
    tour.shot("older-final");
    tour.choose("请");
    fights::lose();
    tour.listen();
    tour.shot("older-runner-up");
});

} // namespace
} // namespace liunian
