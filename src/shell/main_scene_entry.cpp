#include "shell/main_scene_entry.h"

#include "dialogue/GameDialogue.h"
#include "frame/life_windows.h"
#include "frame/notice.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "quests/story/storyline.h"
#include "shell/new_life.h"
#include "shell/scenarios.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

struct Opening {
    GameZhuJue hero;
    const char* character;
    const char* conversation;
};

// A preset hero's story opens at step 0 of its first chapter, which the chapter declares and where a quest in steps
// begins.
constexpr int storyOpens = 0;

constexpr Opening presetOpenings[]{
    {GameZhuJue::乔云龙, "汪剑髯", "ZX_QiaoYL"},
    {GameZhuJue::令狐浪, "欧阳慕雪", "ZX_LingHuL01"},
    {GameZhuJue::白湘, "白湘青龙会头领", "ZX_BaiX01"},
    {GameZhuJue::白羽飞, "齐万山2", "ZX_BaiYF01"},
};

void sendWelcomeMail()
{
    const QString key = "Mail_02";
    if (M_Mail::GetEntity(key))
        return;
    const Row<M_Mail> mail = M_Mail::NewEntity();
    mail->f_name = key;
    mail->f_title = "写给初入江湖的你";
    mail->f_desc = "少侠，见字如面。\n\n"
                   "江湖很大，一生却只有几十个春秋。每年的行动力有限，练功、谋生、访友，总得有所取舍；"
                   "想好了，便点「下一年」。\n\n"
                   "走错几步也不打紧。一世终了，毕生修为会化作真元，用来打通经脉，来世便能走得更远。\n\n"
                   "愿你不负流年。";
    HeroChanged();
}

void openOwnLife()
{
    if (hero()->f_old != startingAge)
        return;
    GameDialogue::StartConversation(
        M_Npc::GetEntity(instructorKey),
        {"ZhuXian_00", withMissionStep(firstMorning(), {{"zhujueming", GetNiCheng(hero())}})});
    sendWelcomeMail();
}

void openScenario()
{
    const Row<M_VandorJuBen> scenario = scenarioOf(option()->f_zhujue);
    // The story's first chapter, made at the opening's end, says that it has been heard; the story's mark does not,
    // since a life saved before the story had chapters holds -1 there and has yet to hear it.
    if (!scenario || hero()->f_old != scenario->f_old)
        return;
    for (const Opening& opening : presetOpenings) {
        if (opening.hero == scenario->f_zhujue) {
            GameDialogue::StartConversation(
                M_Npc::GetEntity(QString(opening.character)),
                {opening.conversation, withMissionStep(ConversationStep::kept(storyOpens))});
        }
    }
}

} // namespace

void checkNewGame()
{
    if (M_RenWu::CountEntities() > 0 || option()->f_isgameover)
        return;
    if (isNormalMode())
        openOwnLife();
    else
        openScenario();
}

void checkGameOver()
{
    // The fight that the scene is returning from may have opened the window already.
    if (option()->f_isgameover && !isLifeWindowOpen(LifeWindow::EndOfLife))
        showLifeWindow(LifeWindow::EndOfLife, /*isRetirement=*/true);
    // A preset hero's story whose last chapter has ended keeps its row, marked finished, until the settlement: a life
    // closed at the clear window finds it there again.
    const bool isClearPending = !isNormalMode() && M_RenWu::FindEntity([](const M_RenWu& row) {
        return row.f_missiontype == MissionType::主线任务 && row.f_isfinish;
    });
    if (isClearPending && !option()->f_isgameover && !isLifeWindowOpen(LifeWindow::StoryCleared))
        showLifeWindow(LifeWindow::StoryCleared);
}

} // namespace liunian
