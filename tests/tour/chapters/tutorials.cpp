// Follows each tutorial by tapping what it waits for, which fails if the control is missing or the tap does not get
// through.
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "dialogue/screens/DialogPage.h"
#include "engine/Stage.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "shell/screens/TutorOverlay.h"
#include "staging/lives.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

QVariantMap currentPage()
{
    return overlay<TutorOverlay>().property("page").toMap();
}

// In a conversation the first choice is the obliging one, and the last the way out of a menu.
void oblige(Tour& tour)
{
    tour.listen();
    const qsizetype choices = overlay<DialogPage>().choices().size();
    const bool isDone = !M_RenWu::FindEntity([](const M_RenWu& quest) { return quest.f_missiontype == MissionType::门派任务; });
    if (choices > 0)
        tour.tap("dialogue.choice" + QString::number(isDone ? choices - 1 : 0));
}

void follow(Tour& tour, const QString& name)
{
    constexpr int patience = 120;
    if (!GameTutor::isShowing())
        throw Tour::Lost{"the tutorial has not begun"};
    QVariantMap pictured;
    for (int move = 0, pictures = 0; GameTutor::isShowing(); ++move) {
        if (move > patience)
            throw Tour::Lost{"the tutorial does not get past " + currentPage()["words"].toString()};
        tour.wait(0.4);
        const QVariantMap page = currentPage();
        if (page != pictured && !page["words"].toString().isEmpty() && !GameDialogue::isShowing()) {
            tour.shot(QString::asprintf("tutorial-%s-%02d", qPrintable(name), ++pictures));
            if (const QString target = page["target"].toString(); !target.isEmpty())
                tour.centreOf(target);
            pictured = page;
        }
        if (GameDialogue::isShowing())
            oblige(tour);
        else if (const QString control = GameTutor::awaitedControl(); !control.isEmpty())
            tour.tap(control);
    }
}

const TourChapter training("tutorial-training", [](Tour& tour) {
    beginLife({.age = 11, .sect = MenPai::江湖, .attributes = 40});
    GameTutor::StartTutor(TutorListen::练功);
    tour.tap("middle.nextYear");
    if (GameDialogue::isShowing())
        throw Tour::Lost{"a tap got past the spotlight"};
    follow(tour, "training");
});

const TourChapter sectQuest("tutorial-duty", [](Tour& tour) {
    beginLife({.age = 15, .rank = DiWei::记名弟子});
    ZhuJue::SelectMenPaiRenWu();
    tour.listen();
    follow(tour, "duty");
});

const TourChapter comingOfAge("tutorial-coming-of-age", [](Tour& tour) {
    beginLife();
    M_Npc::GetEntity("谷虚")->f_isteammate = true;
    GameTutor::StartTutor(TutorListen::队友);
    follow(tour, "companions");
    tour.listen();
    follow(tour, "livelihood");
});

} // namespace
} // namespace liunian
