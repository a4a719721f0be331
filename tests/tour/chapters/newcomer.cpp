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
#include "year/year.h"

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

// A question's choices stand where the player learnt them, whatever menu came before it; giving up a duty stands apart
// from reporting it; and the back key takes a menu's way out and nothing else.
const TourChapter steadyQuestions("newcomer-steady-questions", [](Tour& tour) {
    beginLife({.age = 21, .rank = DiWei::记名弟子});
    const Row<M_Npc> steward = heroSteward();
    GameQuest::CreateQuest({QuestType::门派_打杂, steward});
    for (const char* chore : {"打扫", "打扫", "挑水", "挑水", "砍柴", "砍柴"})
        GameQuest::ReceiveMsg(QuestMsg(chore));
    hero()->f_xingdongli = 3;
    const auto askTheYear = [&](const QString& picture) {
        ZhuJue::NextYear();
        tour.listen();
        tour.shot(picture);
        return std::pair(tour.rectOf("进入下一年"), tour.rectOf("再等等"));
    };
    const auto learnt = askTheYear("year-question");
    if (learnt.second.top() <= learnt.first.bottom())
        throw Tour::Lost{"再等等 stands beside 进入下一年"};
    tour.choose("再等等");

    // Many short choices of nobody's, as the seclusion offers a master, stand in two columns.
    hero()->f_quanzhang = hero()->f_daojian = hero()->f_qiangbang = hero()->f_anqi = 100;
    GameDialogue::StartConversation(
        nullptr,
        {"BiGuan",
         {{"ischuangzao", true}, {"f_quanzhang", 100}, {"f_daojian", 100}, {"f_qiangbang", 100}, {"f_anqi", 100}}});
    tour.listen();
    tour.shot("seclusion-menu");
    tour.choose("再想想");
    if (askTheYear("year-question-after-seclusion") != learnt)
        throw Tour::Lost{"the year's question lays out its choices otherwise after a long menu"};
    tour.pressEscape();
    tour.wait(0.5);
    if (GameDialogue::isShowing() || ZhuJue::isTurningYear())
        throw Tour::Lost{"the back key does not put off the year's question"};

    // The steward's long menu stands in two columns; the report that follows in one, the way out between.
    tour.meet(steward->f_name);
    tour.listen();
    tour.shot("steward-menu");
    tour.tap("门派任务");
    tour.listen();
    tour.shot("report");
    const QRectF done = tour.rectOf("幸不辱命");
    const QRectF later = tour.rectOf("容后再禀");
    const QRectF givenUp = tour.rectOf("这件差事，弟子不办了");
    if (!(done.bottom() < later.top() && later.bottom() < givenUp.top()))
        throw Tour::Lost{"giving up the duty stands next to reporting it"};
    tour.pressEscape();
    tour.wait(0.5);
    tour.shot("report-escaped");
    if (GameDialogue::isShowing() ||
        !M_RenWu::FindEntity([](const M_RenWu& quest) { return quest.f_missiontype == MissionType::门派任务; }))
        throw Tour::Lost{"the back key at the report does other than put it off"};
});

} // namespace
} // namespace liunian
