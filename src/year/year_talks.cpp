// What the conversations around the turn of the year call: its confirmation, the childhood questions, the steps of the
// year-end chain, and the end of a life.

#include "year/year_talks.h"

#include "dialogue/GameDialogue.h"
#include "engine/handlers.h"
#include "frame/DS.h"
#include "frame/life_windows.h"
#include "frame/notice.h"
#include "frame/posts.h"
#include "frame/sound.h"
#include "life/StartQuestion.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "life/sect_leadership.h"
#include "persistence/DB.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "year/year.h"

namespace liunian {
namespace {

using namespace GameDialogue;

void ToNextYear()
{
    stop();
    ZhuJue::ToNextYear();
}

// 0 switches off the warning of an open sect duty, anything else that of action points left.
void stopAlert(int reminder)
{
    (reminder != 0 ? option()->f_alert_xingdongli : option()->f_alert_menpai) = false;
    DB::Save();
}

// The new year has been set up, and is the player's to spend.
void handYearToPlayer()
{
    DB::Save();
    HeroChanged();
    DS::setEvent(DS_Event::nianling, hero()->f_old);
}

void StartQuestionEnd()
{
    Play(SE::DanYao);
    StartQuestion::End();
    handYearToPlayer();
}

void showEndOfLife(bool isRetirement)
{
    stop();
    showLifeWindow(LifeWindow::EndOfLife, isRetirement);
}

const Handlers handlers{
    {"NextYear2", ZhuJue::NextYear2},
    {"ToNextYear", ToNextYear},
    {"NextYearDialogue", ZhuJue::NextYearDialogue},
    {"stopAlert", stopAlert},
    {"StartQuestionSelect", StartQuestion::Select},
    {"StartQuestionEnd", StartQuestionEnd},
    {"GetFengLu", ZhuJue::GetFengLu},
    {"MenPaiRenWuEnd", MenPaiRenWuEnd},
    {"SaveGame", [] { DB::Save(); }},
    {"GameOverEnd", [] { showEndOfLife(false); }},
    {"NewGameEnd", [] { showEndOfLife(true); }},
};

} // namespace

void GameDialogue::MenPaiRenWuEnd()
{
    handYearToPlayer();
    if (hero()->f_diwei != DiWei::掌门)
        return;
    if (!option()->f_mingke_tutor && sectInfo()->f_lv >= SectLevel::engraving)
        startTutorial(TutorListen::铭刻);
    else if (!option()->f_biguan_tutor && sectInfo()->f_lv >= SectLevel::seclusion)
        startTutorial(TutorListen::闭关);
}

void GameDialogue::GameOver()
{
    stop();
    ShowZhuJueTouXiang();
    start("GameOver");
}

} // namespace liunian
