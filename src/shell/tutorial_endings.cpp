/*
 * Chooses what follows a tutorial by its topic: a conversation on the hero page, the main scene, a
 * help window or the yearly dialogue. Topics that continue on the hero page first clear away
 * whatever windows and pages the tutorial had opened. Whatever the branch, the topic is then
 * recorded as a 引导 event through DS.
 */
#include "shell/tutorial_endings.h"

#include "dialogue/GameDialogue.h"
#include "frame/DS.h"
#include "frame/GameWindow.h"
#include "life/ZhuJue.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "quests/story/storyline.h"
#include "shell/GamePage.h"
#include "shell/shell_screens.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/vocabulary.h"
#include "year/year.h"

namespace liunian {
namespace {

// The story goes on from the hero page, wherever a skipped tutorial had led.
void returnToHeroPage()
{
    // The windows close and the page history is reset before the hero page is shown, so that it
    // starts a new history.
    stage().windows()->closeAll();
    GamePage::Reset();
    GamePage::ShowZhuJue();
}

// The flag is a reference into the current game's row, so setting it before the save is what makes
// the save include it.
void markAsTaught(bool& hasBeenShown, HelpType help)
{
    hasBeenShown = true;
    DB::Save();
    ask<posts::ShowHelp>(help);
}

} // namespace

void tutorFinish(TutorListen topic)
{
    switch (topic) {
    case TutorListen::练功:
        returnToHeroPage();
        GameDialogue::StartConversation(M_Npc::GetEntity(instructorKey),
                                        {"ZhuXian_00", withMissionStep(goalSet(), {{"zhujueming", GetNiCheng(hero())},
                                                                                   {"gongli", recommendedPower(0)}})});
        break;
    case TutorListen::行囊:
        returnToHeroPage();
        GameDialogue::StartConversation(heroSteward(),
                                        {"XingNangTutorFinish", {{"menpai", enumName(hero()->f_menpai)}}});
        break;
    case TutorListen::战斗: ask<posts::LoadSceneAtOnce>(Scene::MainScene); break;
    case TutorListen::队友:
        returnToHeroPage();
        GameDialogue::StartConversation(heroSteward(), {"ZhuanQianTutor"});
        break;
    case TutorListen::赚钱:
        returnToHeroPage();
        ZhuJue::NextYearDialogue(ZhuJue::PromotionStep);
        break;
    case TutorListen::铭刻: markAsTaught(option()->f_mingke_tutor, HelpType::铭刻); break;
    case TutorListen::闭关: markAsTaught(option()->f_biguan_tutor, HelpType::闭关); break;
    // These two have no follow-up of their own, but still reach the event below.
    case TutorListen::门派任务:
    case TutorListen::无: break;
    }
    DS::setEvent(DS_Event::yindao, int(topic));
}

} // namespace liunian
