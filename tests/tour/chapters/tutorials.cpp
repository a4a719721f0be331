// Follows each tutorial by tapping what it waits for, which fails if the control is missing or the tap does not get
// through.
#include "dialogue/GameDialogue.h"
#include "encounters/events/GameEvent.h"
#include "engine/Stage.h"
#include "engine/handlers.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "persistence/DB.h"
#include "screens/battle/BattleScene.h"
#include "screens/dialogue/DialogPage.h"
#include "screens/shell/TutorOverlay.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tour/Tour.h"
#include "year/year.h"
#include "year/year_talks.h"

namespace liunian {
namespace {

QVariantMap currentPage()
{
    return overlay<TutorOverlay>().property("page").toMap();
}

bool hasSectDuty()
{
    return bool(M_RenWu::FindEntity([](const M_RenWu& quest) { return quest.f_missiontype == MissionType::门派任务; }));
}

// The first choice of a menu is the obliging one, and the last the way out.
void answer(Tour& tour, bool obliges)
{
    tour.listen();
    if (const qsizetype choices = overlay<DialogPage>().choices().size(); choices > 0)
        tour.tap("dialogue.choice" + QString::number(obliges ? 0 : choices - 1));
}

// The light must lie on the control, and the teacher's card beside it; a player taps the middle of the light.
QPointF checkSpot(Tour& tour, const QString& target, bool isDemonstration)
{
    const auto misses = [&] {
        const QRectF spot = tour.rectProperty("tutor.spot", "spot");
        const QRectF control = tour.rectOf(target);
        return spot.isEmpty() || !spot.contains(control.center()) || !control.contains(spot.center());
    };
    // The light follows a control that moves, such as a card closing a gap, a moment behind it.
    if (misses() && (tour.wait(0.2), misses()))
        throw Tour::Lost{"the spotlight misses " + target};
    const QRectF spot = tour.rectProperty("tutor.spot", "spot");
    if (!isDemonstration && tour.sees("tutor.card")) {
        const QRectF covered = tour.rectOf("tutor.card").intersected(spot);
        if (covered.height() > std::min(60.0, spot.height() / 4) && covered.width() > spot.width() / 4)
            throw Tour::Lost{"the teacher's card covers " + target};
    }
    return spot.center();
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
                checkSpot(tour, target, page["isDemonstration"].toBool());
            pictured = page;
        }
        if (GameDialogue::isShowing())
            answer(tour, hasSectDuty());
        else if (const QString control = GameTutor::awaitedControl(); control == "tutor.next")
            tour.tap(control);
        else if (!control.isEmpty())
            tour.tapAt(checkSpot(tour, control, false));
    }
}

const TourChapter training("tutorial-training", [](Tour& tour) {
    beginLife({.age = 10, .sect = MenPai::江湖, .attributes = 40});
    while (GameDialogue::isShowing())
        answer(tour, true);
    tour.tap("middle.nextYear");
    if (GameDialogue::isShowing())
        throw Tour::Lost{"a tap got past the spotlight"};
    follow(tour, "training");
});

const TourChapter bag("tutorial-bag", [](Tour& tour) {
    beginLife({.age = 13, .sect = MenPai::江湖, .attributes = 120});
    hero()->f_wxexp = 500;
    ZhuJue::SelectMenPai(MenPai::武当派);
    tour.listen();
    follow(tour, "bag");
});

const TourChapter battle("tutorial-battle", [](Tour& tour) {
    beginLife({.age = 19});
    // A player who has fought before, and let the last fight play itself.
    option()->f_battle_hints = true;
    DB::SaveKey(DBKey::HandBattle, false);
    GameEvent::RandomEvent();
    while (GameDialogue::isShowing())
        answer(tour, true);
    tour.wait(1);
    follow(tour, "battle");
    tour.shot("tutorial-battle-after");

    tour.choose("得罪了");
    tour.wait(1.5);
    const auto* practice = findScreen<BattleScene>();
    if (!practice)
        throw Tour::Lost{"the practice fight does not begin"};
    if (practice->isAuto())
        throw Tour::Lost{"the practice fight after the lesson plays itself"};
    tour.shot("tutorial-battle-practice");
});

const TourChapter sectQuest("tutorial-duty", [](Tour& tour) {
    beginLife({.age = 15, .rank = DiWei::记名弟子});
    ZhuJue::SelectMenPaiRenWu();
    tour.listen();
    follow(tour, "duty");
});

// With the chore's spot the first card and the steward the last, the card let go as the spot leaves must not draw the
// light away from him.
const TourChapter smallHall("tutorial-duty-small-hall", [](Tour& tour) {
    beginLife({.age = 15, .rank = DiWei::记名弟子});
    M_Npc::GetEntity("武当派长老1")->f_area = "wds_df";
    ZhuJue::SelectMenPaiRenWu();
    tour.listen();
    follow(tour, "duty-small-hall");
});

const TourChapter comingOfAge("tutorial-coming-of-age", [](Tour& tour) {
    beginLife();
    Handlers::all()["DuiYouTutorTalk"].call({});
    tour.choose("邀请入队");
    tour.listen();
    follow(tour, "companions");
    tour.listen();
    follow(tour, "livelihood");
});

const TourChapter deadEnd("tutorial-dead-end", [](Tour& tour) {
    // The sect is too small for engraving, so the page points at a row that is locked.
    beginLife({.age = 40, .rank = DiWei::掌门});
    GameTutor::StartTutor(TutorListen::铭刻);
    tour.wait(0.4);
    tour.tap("hero.activity");
    tour.wait(1.5);
    tour.tap("tutor.next");
    tour.tap("tutor.skip");
    tour.centreOf("铭刻须知");
});

const TourChapter leader("tutorial-leader", [](Tour& tour) {
    beginLife({.age = 40, .rank = DiWei::掌门});
    sectInfo()->f_lv = 4;
    for (const char* topic : {"engraving", "seclusion"}) {
        GameDialogue::MenPaiRenWuEnd();
        follow(tour, topic);
        tour.tap("window.close");
    }
});

} // namespace
} // namespace liunian
