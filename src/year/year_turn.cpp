// The turn of the year itself: the confirmation, the update of the world and what the new year opens first.

#include "year/year.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/events/GameEvent.h"
#include "engine/Clock.h"
#include "engine/service.h"
#include "frame/DS.h"
#include "frame/GameResult.h"
#include "frame/adverts.h"
#include "frame/notice.h"
#include "life/StartQuestion.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/sect_leadership.h"
#include "life/steward_talk.h"
#include "life/world_update.h"
#include "persistence/DB.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "year/year_talks.h"

namespace liunian::ZhuJue {
namespace {

constexpr float animationSeconds = 1;

// Owns the pause, so that the update does not depend on which page is showing.
struct YearTurn : QObject {
    // Set by ToNextYear() and cleared by its timer. While it is set, NextYear(), NextYear2() and
    // ToNextYear() return without effect.
    bool isPausing = false;
};

bool hasOpenSectQuest()
{
    return bool(M_RenWu::FindEntity(
        [](const M_RenWu& quest) { return quest.f_missiontype == MissionType::门派任务 && !quest.f_isfinish; }));
}

void openSectChoice()
{
    const auto instructor = M_Npc::GetEntity(instructorKey);
    if (instructor)
        instructor->f_isteammate = false;
    GameDialogue::StartConversation(instructor, {"XuanZeMenPai", {{"zhujueming", GetNiCheng(hero())}}});
}

bool hasPolicyResults()
{
    // The sect's own record is read last, only for a leader who belongs to a real sect.
    return hero()->f_diwei == DiWei::掌门 && hero()->f_menpai != MenPai::江湖 && sectInfo()->f_fangzhen != FangZhen::无;
}

// Quests and affairs age before the hero does: the age tested here is still the old year's.
void closeOldYear()
{
    const bool hasQuestLapsed = GameQuest::nextYear();
    GameAffair::nextYear();

    // At most one interlude opens, and the first that applies wins: a lapsed quest hides the
    // policy results of that year. The year turns at once only when none applies; otherwise it
    // waits until ToNextYear() is called.
    if (hero()->f_old == Age::sectChoice && isNormalMode())
        openSectChoice();
    else if (hasQuestLapsed)
        talkWithSteward({"NoComplete"});
    else if (hasPolicyResults())
        showMenPaiChengGuo();
    else
        ToNextYear();
}

void endLife()
{
    // The advert takes the place of the last words, so GameOver() is not started here when it can
    // be shown.
    if (Adverts::IsCanShow(AdsType::延长寿命))
        Adverts::ShowDialogue(AdsType::延长寿命);
    else
        GameDialogue::GameOver();
}

void openNewYear()
{
    const int age = hero()->f_old;
    // Tested first, so a hero who reaches exactly f_maxold gets no new year, at whatever stage of
    // life.
    if (age >= hero()->f_maxold) {
        endLife();
    } else if (age >= Age::sectLife) {
        // This branch does not ask for the mode. The younger stages below do, and outside the
        // normal mode they open nothing.
        NextYearDialogue(EventStep);
    } else if (isNormalMode() && age == Age::martialArts) {
        // The year of martial arts has its own branch ahead of the questions, so none are asked in
        // it.
        DB::Save();
        DS::setEvent(DS_Event::nianling, age);
    } else if (isNormalMode() && age >= Age::firstQuestions) {
        StartQuestion::Start();
        GameDialogue::StartConversation(M_Npc::GetEntity(instructorKey), {"KaiJuWenDa", {{"zhujueold", age}}});
    }
}

} // namespace

void NextYear()
{
    if (isTurningYear())
        return;
    // Each warning needs both its setting and its cause. With three points left and no open quest,
    // only the points are mentioned; with neither, the year starts without a question.
    const bool warnsOfQuest = option()->f_alert_menpai && hasOpenSectQuest();
    const bool warnsOfPoints = option()->f_alert_xingdongli && hero()->f_xingdongli >= 1;
    if (!warnsOfQuest && !warnsOfPoints) {
        NextYear2();
        return;
    }
    GameDialogue::StartConversation({},
                                    {"ConfirmNextYear", {{"ismenpai", warnsOfQuest}, {"isxingdongli", warnsOfPoints}}});
}

void NextYear2()
{
    if (isTurningYear())
        return;
    GameEvent::ClearEvent();
    // Saved before quests and affairs age, so the save still holds the year as it was played.
    DB::Save();
    closeOldYear();
}

void ToNextYear()
{
    auto& turn = service<YearTurn>();
    // A second call during the pause must not schedule a second update, or the hero would age two
    // years.
    if (std::exchange(turn.isPausing, true))
        return;
    HeroChanged();
    scheduleOnce(&turn, animationSeconds, [&turn] {
        // Cleared before the update, so that what the new year opens does not find the year still
        // turning.
        turn.isPausing = false;
        nextyearAction();
    });
}

bool isTurningYear()
{
    return service<YearTurn>().isPausing;
}

void nextyearAction()
{
    // The world goes first, because openNewYear() chooses by the new age.
    const QStringList risen = updateWorld();
    openNewYear();

    // The result list is begun only if someone rose, so a year without growth does not touch it.
    if (!risen.isEmpty())
        GameResult::Begin();
    for (const QString& name : risen)
        GameResult::Append(name + "因积累了丰富的江湖阅历，功力大增", ResultType::GOOD);

    HeroChanged();
}

} // namespace liunian::ZhuJue
