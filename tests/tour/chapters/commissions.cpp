/*
 * Plays an escort job from the activity page to its ambush, then shows the talks of the errand
 * ring. The ring is one M_RenWu row: errandChain finds it, turnInto changes its kind in place, and
 * the chapter then meets whoever the row names, so several kinds are seen without playing the ring
 * through. Some lines are also compared as text, and a wrong one throws Tour::Lost.
 */
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "quests/commissions/errands.h"
#include "screens/dialogue/DialogPage.h"
#include "screens/shell/JiYaoWindow.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/quests.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

const TourChapter commissions("commissions", [](Tour& tour) {
    beginLife();
    hero()->f_gongli1 = hero()->f_gongli2 = 16'000;
    tour.tap("hero.activity");
    tour.tap("activity.委托");
    tour.shot("commissions");
    tour.tap("activity.厉风镖局");
    tour.listen();
    tour.choose("接镖");
    tour.listen();
    tour.shot("commissions-grades");
    tour.choose("一担官盐");
    tour.listen();
    tour.shot("commissions-terms");
    tour.choose("交押金");
    tour.listen();
    tour.wait(6);
    tour.listen();
    tour.shot("commissions-ambush");
    tour.choose("奉上");
    tour.listen();
    tour.shot("commissions-bribe");
});

Row<M_RenWu> errandChain()
{
    // Looked up afresh on each call. Callers use the result at once, so a 跑环 row has to exist by
    // then.
    return M_RenWu::FindEntity([](const M_RenWu& row) { return row.f_questtype == QuestType::跑环; });
}

// The same ring, turned into an errand of the kind.
void turnInto(errands::Kind kind)
{
    // The kind is written first so that the draw finds it in the row. Read the giver and the
    // target from the row only after this, as the chapter below does.
    errandChain()->f_intparam1 = kind;
    errands::drawAgain(errandChain(), nullptr);
}

// A beaten rogue begs a heroine as one.
const TourChapter begging("errands-rogue-begs", [](Tour& tour) {
    beginLife();
    hero()->f_sex = Sex::女;
    const Row<M_Npc> bandit = M_Npc::GetEntity("wds_sl山贼1");
    // The loser's words vary, so the talk is started up to twelve times until a plea comes up. If
    // none does, the stricter check below throws too, since 女侠饶命 contains 饶命.
    for (int tries = 0; tries < 12 && !overlay<DialogPage>().text().contains("饶命"); ++tries) {
        GameDialogue::StartConversation(bandit, {"YeGuaiBack", {{"iswin", true}}});
        tour.wait(0.2);
    }
    tour.shot("rogue-begs");
    if (!overlay<DialogPage>().text().contains("女侠饶命"))
        throw Tour::Lost{"a beaten rogue begs a heroine as a man"};
});

const TourChapter errandsChapter("errands", [](Tour& tour) {
    beginLife();
    tour.meet("闻人笑");
    tour.shot("errands-giver");
    tour.choose("江湖历练");
    tour.listen();
    tour.shot("errands-offer");
    tour.choose("晚辈愿往");
    tour.wait(0.5);
    tour.tap("dialogue.advance");
    tour.shot("errands-first");

    turnInto(errands::Gathering);
    tour.meet(errandChain()->f_faqijuese);
    tour.choose("江湖历练");
    tour.listen();
    tour.shot("errands-hand");

    turnInto(errands::Lesson);
    tour.meet(errandChain()->f_missiontarget);
    // Taken before listen() moves the talk on, to be compared with the first words of the next
    // ruffian.
    const QString greeting = overlay<DialogPage>().text();
    tour.shot("errands-ruffian-greets");
    tour.listen();
    tour.shot("errands-ruffian");
    // The ruffian of the next lesson greets the hero otherwise.
    GameDialogue::stop();
    turnInto(errands::Lesson);
    tour.meet(errandChain()->f_missiontarget);
    tour.shot("errands-ruffian-next");
    if (overlay<DialogPage>().text() == greeting)
        throw Tour::Lost{"two ruffians in a row greet the hero alike"};

    // A bout: the card tells the fighter who asks for it against the hero.
    GameDialogue::stop();
    turnInto(errands::Spar);
    tour.meet(errandChain()->f_faqijuese);
    tour.choose("江湖历练");
    tour.listen();
    tour.shot("errands-spar");

    GameDialogue::stop();
    turnInto(errands::Scouting);
    // Set by hand, so the target is met at the report without the scouting being played.
    errandChain()->f_step = 2;
    tour.meet(errandChain()->f_missiontarget);
    tour.choose("江湖历练");
    tour.wait(0.5);
    tour.tap("dialogue.advance");
    tour.tap("dialogue.advance");
    tour.shot("errands-report");

    GameDialogue::stop();
    GameWindow::Show<JiYaoWindow>(JiYaoWindow::Quests);
    tour.wait(6);
    tour.shot("errands-journal");
});

} // namespace
} // namespace liunian
