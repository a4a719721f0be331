// What a newcomer does without thinking: reads the result lines of an action on the way to the next screen, resizes
// the window under a lesson, and taps where a choice stood a moment ago. Each check fails where the game once stood in
// the way.
#include "app/GameView.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "frame/GameWindow.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "screens/dialogue/DialogPage.h"
#include "screens/shell/GameTutor.h"
#include "screens/shell/TutorOverlay.h"
#include "screens/shell/launch.h"
#include "shell/GamePage.h"
#include "shell/destinations.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

// The status bar and a page's title are never under the result lines, and the next page does not inherit them.
void checkClear(Tour& tour, const QString& picture)
{
    if (!tour.sees("toast"))
        return;
    const QRectF toast = tour.rectOf("toast");
    for (const char* mark : {"top.bar", "page.title"}) {
        if (tour.sees(mark) && tour.rectOf(mark).intersects(toast))
            throw Tour::Lost{QString("the result lines cover ") + mark + " on " + picture};
    }
}

const TourChapter results("newcomer-results", [](Tour& tour) {
    beginLife({.age = 15, .attributes = 120});
    GamePage::ShowHuoDong(HuoDongType::练功);
    tour.wait(0.5);
    for (const char* row : {"activity.膂力", "activity.根骨", "activity.体魄"}) {
        tour.tap(row);
        tour.wait(0.2);
        checkClear(tour, row);
    }
    tour.shot("results-training");
    tour.pressEscape();
    checkClear(tour, "the activities");
    tour.tap("middle.chronicle");
    tour.shot("results-chronicle");
    if (tour.sees("toast"))
        throw Tour::Lost{"the result lines of the training cover the chronicle"};
});

// The teacher's questions at the turn of a year end on the hero page, whose name card, power and age stay in view.
const TourChapter yearLines("newcomer-results-year", [](Tour& tour) {
    beginLife({.age = 11, .sect = MenPai::江湖});
    tour.tap("middle.nextYear");
    if (GameDialogue::isShowing())
        tour.tap("dialogue.choice0");
    tour.wait(3);
    for (int turn = 0; GameDialogue::isShowing(); ++turn) {
        if (turn > 30)
            throw Tour::Lost{"the turn of the year does not end"};
        tour.listen();
        checkClear(tour, "the teacher's questions");
        if (!overlay<DialogPage>().choices().isEmpty())
            tour.tap("dialogue.choice0");
    }
    tour.wait(0.3);
    tour.shot("results-year");
    checkClear(tour, "the hero page");
});

// The light stays on its control when the window changes its shape under a lesson, and the control can still be tapped.
const TourChapter resizedLesson("newcomer-lesson-resized", [](Tour& tour) {
    beginLife({.age = 10, .sect = MenPai::江湖});
    GameDialogue::stop();
    GameTutor::StartTutor(TutorListen::练功);
    QString target;
    for (int page = 0; target.isEmpty() || target == "tutor.next"; ++page) {
        if (page > 10)
            throw Tour::Lost{"the first lesson points at nothing"};
        if (target == "tutor.next")
            tour.tap(target);
        tour.wait(0.4);
        target = GameTutor::awaitedControl();
    }
    const QSize usual = tour.view().size();
    for (const QSize size :
         {QSize(usual.width(), usual.height() * 5 / 4), QSize(usual.height() * 3 / 5, usual.height()), usual}) {
        tour.view().resize(size);
        tour.wait(0.6);
        const QRectF spot = tour.rectProperty("tutor.spot", "spot");
        const QRectF control = tour.rectOf(target);
        tour.shot(QString("lesson-at-%1x%2").arg(size.width()).arg(size.height()));
        if (!spot.contains(control.center()) || !control.contains(spot.center()))
            throw Tour::Lost{QString("the light leaves %1 when the window is %2 by %3")
                                 .arg(target)
                                 .arg(size.width())
                                 .arg(size.height())};
    }
    const QVariantMap before = overlay<TutorOverlay>().property("page").toMap();
    tour.tapAt(tour.rectProperty("tutor.spot", "spot").center());
    if (GameTutor::isShowing() && overlay<TutorOverlay>().property("page").toMap() == before)
        throw Tour::Lost{"a tap on the light, after the window changed, does not reach " + target};
});

// The steward's standing choices keep their places whether or not a duty's entry stands above them.
const TourChapter stewardMenu("newcomer-steward-menu", [](Tour& tour) {
    beginLife({.age = 15, .rank = DiWei::记名弟子});
    const Row<M_Npc> steward = heroSteward();
    tour.meet(steward->f_name);
    tour.listen();
    tour.shot("steward-menu-plain");
    const QRectF chat = tour.rectOf("闲谈");
    GameDialogue::stop();
    GameQuest::CreateQuest({QuestType::门派_打杂, steward});
    GameQuest::ReceiveMsg(QuestMsg("打扫"));
    GameQuest::ReceiveMsg(QuestMsg("打扫"));
    tour.meet(steward->f_name);
    tour.listen();
    tour.shot("steward-menu-duty");
    if (!tour.sees("门派任务"))
        throw Tour::Lost{"the finished chore has no entry at the steward"};
    if (tour.rectOf("闲谈") != chat)
        throw Tour::Lost{"闲谈 moves when a duty's entry joins the steward's menu"};
    tour.tap("门派任务");
    tour.listen();
    if (!overlay<DialogPage>().choices().isEmpty())
        tour.tap("dialogue.choice0");
    tour.listen();
    GameDialogue::stop();
    tour.meet(steward->f_name);
    tour.listen();
    tour.shot("steward-menu-after");
    if (tour.rectOf("闲谈") != chat)
        throw Tour::Lost{"闲谈 moves when the duty's entry leaves the steward's menu"};
});

} // namespace
} // namespace liunian
